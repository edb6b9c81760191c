#pragma once
// The window shows only the game's own pages; every other address goes to
// the system's default handler.
#include <string>

#include "shell/opener.hh"
#include "shell/result.hh"
#include "shell/url.hh"

namespace quenvale {

inline constexpr std::size_t max_link_bytes = 2048;
inline constexpr const char* refused_link_text = "link không hợp lệ";

bool is_internal_url(const shell::url& address);

// True lets the navigation of the window `main` proceed. An outside address
// is handed to open_link (silently, whatever comes of it) and blocked.
bool on_main_navigation(shell::opener& opener, const shell::url& address);

// Opens a link of an allowed kind (web, mail, phone, text message, Facebook,
// Zalo) of at most 2048 bytes with the system's default handler.
status open_link(shell::opener& opener, const std::string& address);

}  // namespace quenvale
