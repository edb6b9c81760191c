#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

class default_handler_opener final : public opener {
public:
  status open_url(const std::string& address) override {
    owned_error failure;
    // Looks up the scheme's default application and starts it; it does not
    // wait for that application.
    if (g_app_info_launch_default_for_uri(address.c_str(), players_launch_context().get(), error_slot(failure))) return {};
    return make_error(failure ? failure->message : "the link could not be opened");
  }
};

}  // namespace

std::unique_ptr<opener> make_opener() { return std::make_unique<default_handler_opener>(); }

}  // namespace quenvale::shell::gtk
