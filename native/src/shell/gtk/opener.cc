#include "shell/gtk/app_impl.hh"

namespace quenvale::shell::gtk {
namespace {

class default_handler_opener final : public opener {
public:
  status open_url(const std::string& address) override {
    GError* failure = nullptr;
    // Looks up the scheme's default application and starts it; it does not
    // wait for that application.
    if (g_app_info_launch_default_for_uri(address.c_str(), nullptr, &failure)) return {};
    std::string message = failure != nullptr ? failure->message : "the link could not be opened";
    g_clear_error(&failure);
    return make_error(std::move(message));
  }
};

}  // namespace

std::unique_ptr<opener> make_opener() { return std::make_unique<default_handler_opener>(); }

}  // namespace quenvale::shell::gtk
