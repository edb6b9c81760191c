#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace quenvale::shell {

struct file_filter {
  std::string name;                     // shown to the player, e.g. "Ảnh PNG"
  std::vector<std::string> extensions;  // without the dot: "png"
};

struct save_dialog_options {
  std::string title;
  std::string suggested_name;
  std::optional<std::filesystem::path> start_folder;
  std::vector<file_filter> filters;
};

// The native "save as" chooser. Callable from any thread: the dialog itself
// runs on the UI thread, and `on_done` runs there exactly once with the chosen
// path, or nothing when the player cancels.
class save_dialog {
public:
  using on_done = std::function<void(std::optional<std::filesystem::path>)>;
  virtual ~save_dialog() = default;
  virtual void show(save_dialog_options options, on_done done) = 0;
};

}  // namespace quenvale::shell
