#pragma once
// Owning handles for GLib, GObject and GTK references, so that every path out
// of a function (an early return included) lets go of what it took.
#include <memory>

#include "shell/gtk/compat.hh"

namespace quenvale::shell::gtk {

struct object_unref {
  void operator()(gpointer object) const { g_object_unref(object); }
};
struct bytes_unref {
  void operator()(GBytes* bytes) const { g_bytes_unref(bytes); }
};
struct error_free {
  void operator()(GError* failure) const { g_error_free(failure); }
};
struct variant_unref {
  void operator()(GVariant* value) const { g_variant_unref(value); }
};
struct memory_free {
  void operator()(gpointer memory) const { g_free(memory); }
};
struct widget_destroy {
  void operator()(GtkWidget* widget) const { gtk_widget_destroy(widget); }
};

// A GObject reference that this handle owns (a new object, or one taken with
// g_object_ref).
template <class T>
using owned = std::unique_ptr<T, object_unref>;
using owned_bytes = std::unique_ptr<GBytes, bytes_unref>;
using owned_error = std::unique_ptr<GError, error_free>;
using owned_variant = std::unique_ptr<GVariant, variant_unref>;
using owned_text = std::unique_ptr<char, memory_free>;
// A window of our own: GTK keeps every top-level window until it is destroyed.
using owned_toplevel = std::unique_ptr<GtkWidget, widget_destroy>;

// Takes a reference of its own to `object`.
template <class T>
owned<T> take_ref(T* object) {
  return owned<T>(static_cast<T*>(g_object_ref(object)));
}

// Fills an owned_error through the GError** out-parameter of a GLib call.
class error_slot {
public:
  explicit error_slot(owned_error& target) : m_target(target) {}
  ~error_slot() { m_target.reset(m_failure); }
  operator GError**() { return &m_failure; }

private:
  owned_error& m_target;
  GError* m_failure = nullptr;
};

}  // namespace quenvale::shell::gtk
