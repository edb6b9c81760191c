#include "image_save/save_image.hh"

#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <future>
#include <memory>
#include <system_error>

#include "image_save/pictures_folder.hh"
#include "net/base64.hh"
#include "shell/args.hh"
#include "shell/files.hh"

namespace quenvale::image_save {
namespace fs = std::filesystem;
namespace {

shell::save_dialog_options picture_dialog(std::string suggested_name) {
  shell::save_dialog_options options;
  options.suggested_name = std::move(suggested_name);
  options.filters = {{"Ảnh PNG", {"png"}}};
  options.start_folder = pictures_folder();
  return options;
}

// Shows the dialog from this task and waits for its one answer.
result<std::optional<fs::path>> ask(shell::save_dialog& dialog,
                                    shell::save_dialog_options options) {
  auto answer = std::make_shared<std::promise<std::optional<fs::path>>>();
  auto chosen = answer->get_future();
  // Only the callback holds the promise: a dialog that drops it unanswered
  // breaks the promise instead of leaving this task waiting for good.
  dialog.show(std::move(options), [answer = std::move(answer)](std::optional<fs::path> path) {
    answer->set_value(std::move(path));
  });
  try {
    return chosen.get();
  } catch (const std::future_error& closed) {
    return make_error(closed.what());
  }
}

// Written beside the target and renamed over it, so that a write that fails
// part-way (or a power cut) leaves the file the player chose to replace as
// it was.
status replace_file(const fs::path& path, std::string_view bytes) {
  fs::path sibling = path;
  sibling += ".tmp";
  ::unlink(sibling.c_str());  // a left-over of an earlier failure
  if (auto written = shell::write_new_file(sibling, bytes); !written) return written;
  if (auto published = shell::publish(sibling, path); !published) {
    ::unlink(sibling.c_str());
    return published;
  }
  return {};
}

}  // namespace

result<json> save_image(shell::save_dialog& dialog, const shell::command_call& call) {
  auto data = shell::string_arg(call, "data");
  if (!data) return error{data.error_text()};
  auto name = shell::string_arg(call, "name");
  if (!name) return error{name.error_text()};
  auto bytes = net::decode_base64(*data);
  if (!bytes) return error{bytes.error_text()};

  auto chosen = ask(dialog, picture_dialog(std::move(*name)));
  if (!chosen) return error{chosen.error_text()};
  if (!*chosen) return json(nullptr);
  if (auto saved = replace_file(**chosen, *bytes); !saved) return error{saved.error_text()};
  // Bytes of the path that are not UTF-8 reach the page as U+FFFD.
  return json((*chosen)->string());
}

}  // namespace quenvale::image_save
