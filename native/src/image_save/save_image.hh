#pragma once
// `save_image`: a picture from the page, saved where the player chooses.
//
//   args   {"data": standard Base64 of the bytes, "name": suggested file name}
//   answer the saved file's path, null when the player cancels, or an error
#include "shell/command.hh"
#include "shell/json.hh"
#include "shell/result.hh"
#include "shell/save_dialog.hh"

namespace quenvale::image_save {

result<json> save_image(shell::save_dialog& dialog, const shell::command_call& call);

}  // namespace quenvale::image_save
