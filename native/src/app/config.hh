#pragma once
// Everything the shell knows about itself, compiled in.
#include <string_view>

#include "shell/capability.hh"
#include "shell/window.hh"

namespace quenvale::config {

inline constexpr std::string_view product_name = "Quenvale";
inline constexpr std::string_view package_name = "quenvale";
inline constexpr std::string_view version = "0.1.8";
inline constexpr std::string_view identifier = "com.quenvale.app";
inline constexpr std::string_view description = "Quenvale — game kinh doanh vỉa hè";

inline constexpr std::string_view app_scheme = "qnvl";
inline constexpr std::string_view app_url = "qnvl://localhost/";
// The only origin whose main frame may call the shell.
inline constexpr std::string_view app_origin = "qnvl://localhost";

inline constexpr std::string_view main_window_label = "main";
inline constexpr shell::rgba background{0x2B, 0x21, 0x1B, 0xFF};
inline constexpr shell::logical_size main_inner_size{1280, 800};
inline constexpr shell::logical_size main_min_inner_size{960, 600};

// The plugin commands the page of the window `main` may call: the SQL bridge,
// the notification plugin's default set and the application's version.
shell::capability main_capability();

}  // namespace quenvale::config
