/*
 * Shows and withdraws desktop notifications over the session bus, translating the caller's ids
 * into those the notification server assigns. A show sends its request without waiting; the reply
 * records the server's id in m_shown, where a later show or close of the same id finds it. The
 * name and desktop id go out with each request, so they must be set before the first show.
 */
#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

constexpr const char* service = "org.freedesktop.Notifications";
constexpr const char* object_path = "/org/freedesktop/Notifications";

struct pending_show {
  std::int64_t id;
  std::function<void(status)> done;
  std::map<std::int64_t, guint32>* shown;
};

}  // namespace

void dbus_notifier::set_application(std::string name, std::string desktop_id) {
  m_name = std::move(name);
  m_desktop_id = std::move(desktop_id);
}

GDBusConnection* dbus_notifier::connection(status& failure) {
  // Connects on first use and keeps the connection; after a failure m_bus stays empty, so the next
  // call tries again.
  if (!m_bus) {
    owned_error problem;
    m_bus.reset(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, error_slot(problem)));
    if (!m_bus) failure = make_error(problem ? problem->message : "no session bus");
  }
  return m_bus.get();
}

void dbus_notifier::show(std::int64_t id, const std::string& title, const std::string& body,
                         std::function<void(status)> done) {
  status failure;
  GDBusConnection* bus = connection(failure);
  if (bus == nullptr) return done(failure);

  auto known = m_shown.find(id);
  // 0 asks for a new notification. If id 7 was answered with server id 42, showing 7 again sends
  // 42 and replaces that one in place.
  guint32 replaces = known == m_shown.end() ? 0 : known->second;
  GVariantBuilder hints;
  g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
  g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(m_desktop_id.c_str()));
  g_dbus_connection_call(
      bus, service, object_path, service, "Notify",
      g_variant_new("(susssasa{sv}i)", m_name.c_str(), replaces, m_desktop_id.c_str(), title.c_str(),
                    body.c_str(), nullptr, &hints, -1),
      G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
      +[](GObject* source, GAsyncResult* outcome, gpointer data) {
        // Takes back the record allocated for this call, so it is freed on the failure path as
        // well.
        std::unique_ptr<pending_show> call(static_cast<pending_show*>(data));
        owned_error problem;
        owned_variant answer(g_dbus_connection_call_finish(G_DBUS_CONNECTION(source), outcome,
                                                           error_slot(problem)));
        if (!answer) return call->done(make_error(problem ? problem->message : "notification failed"));
        guint32 server_id = 0;
        g_variant_get(answer.get(), "(u)", &server_id);
        (*call->shown)[call->id] = server_id;
        call->done({});
      },
      new pending_show{id, std::move(done), &m_shown});
}

void dbus_notifier::close(std::int64_t id) {
  auto known = m_shown.find(id);
  if (known == m_shown.end() || !m_bus) return;
  g_dbus_connection_call(m_bus.get(), service, object_path, service, "CloseNotification",
                         g_variant_new("(u)", known->second), nullptr, G_DBUS_CALL_FLAGS_NONE, -1,
                         nullptr, nullptr, nullptr);
  // Forgotten without awaiting an answer, so a later show of this id sends 0 again.
  m_shown.erase(known);
}

}  // namespace quenvale::shell::gtk
