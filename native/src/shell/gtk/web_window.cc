#include <cstdio>
#include <string>

#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

GdkRGBA to_gdk(rgba colour) {
  return GdkRGBA{colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0,
                 colour.alpha / 255.0};
}

void paint_background(GtkWidget* window, rgba colour) {
  char css[96];
  std::snprintf(css, sizeof css, "window { background-color: rgba(%d,%d,%d,%.3f); }",
                colour.red, colour.green, colour.blue, colour.alpha / 255.0);
  add_style(window, css);
}

}  // namespace

void add_style(GtkWidget* widget, const std::string& css) {
  owned<GtkCssProvider> provider(gtk_css_provider_new());
  gtk_css_provider_load_from_data(provider.get(), css.c_str(), -1, nullptr);
  gtk_style_context_add_provider(gtk_widget_get_style_context(widget),
                                 GTK_STYLE_PROVIDER(provider.get()),
                                 GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
}

GtkWidget* build_window(WebKitWebContext* context, const window_options& options,
                        const app_info& info, bridge& calls) {
  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_title(GTK_WINDOW(window), options.title.c_str());
  gtk_window_set_default_size(GTK_WINDOW(window), options.inner_size.width,
                              options.inner_size.height);
  paint_background(window, options.background);

  owned<WebKitUserContentManager> manager(webkit_user_content_manager_new());
  auto* view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                            "user-content-manager", manager.get(), nullptr));
  // The page paints its pictures into canvases once and hands them to WebGL;
  // a canvas of the GPU's own would hold each picture a second time and read
  // it back for every hand-over.
  webkit_settings_set_enable_2d_canvas_acceleration(webkit_web_view_get_settings(view), FALSE);
  GdkRGBA background = to_gdk(options.background);
  webkit_web_view_set_background_color(view, &background);
  // The web view's own minimum becomes the window's, which the window system
  // then refuses to go below.
  gtk_widget_set_size_request(GTK_WIDGET(view), options.min_inner_size.width,
                              options.min_inner_size.height);

  attach_bridge(view, options.label, info.trusted_origin, calls);
  attach_navigation_guard(view, options.on_navigation);

  gtk_container_add(GTK_CONTAINER(window), recovering_page(view, options.url));
  webkit_web_view_load_uri(view, options.url.c_str());
  return window;
}

}  // namespace quenvale::shell::gtk
