#pragma once

namespace quenvale {

// The whole life of the process: registers the shell's plugins, the `qnvl`
// scheme, the command handler and the setup hook, builds the context on its
// own thread, then runs the event loop until the application exits. Answers
// the exit code.
int run_app();

}  // namespace quenvale
