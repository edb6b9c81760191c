#pragma once
// The window shows only the game's own pages. An outside address reaches the
// system's default handler only when the user clicked a link to it in the
// game's top frame; frames and scripts that head elsewhere are refused.
#include <string>
#include <string_view>

#include "shell/opener.hh"
#include "shell/result.hh"
#include "shell/url.hh"
#include "shell/window.hh"

namespace quenvale {

inline constexpr std::size_t max_link_bytes = 2048;
inline constexpr const char* refused_link_text = "link không hợp lệ";

// An address a frame of the window may show: the game's own origin (scheme
// and host both), its blob: addresses, and the blank documents a frame starts
// with, which take the origin of the page that made them.
bool is_internal_url(const shell::url& address);

enum class navigation_verdict {
  proceed,       // the frame goes there
  open_outside,  // handed to open_link; the frame stays
  refuse,        // the frame stays and nothing is opened
};

navigation_verdict decide_navigation(const shell::navigation& request);

// The guard of the window `main`: true lets the navigation proceed. An
// outside address is handed to open_link (silently, whatever comes of it) or
// refused with a line on standard error.
bool on_main_navigation(shell::opener& opener, const shell::navigation& request);

// Opens a link of an allowed kind (web, mail, phone, text message, Facebook,
// Zalo) of at most 2048 bytes, without blanks or control characters, with the
// system's default handler.
status open_link(shell::opener& opener, const std::string& address);

}  // namespace quenvale
