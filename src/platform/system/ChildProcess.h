#pragma once
// Starting other programs: always with an argument list, never through a
// shell, so no argument (a file name, an address) can change what runs.
#include <string>
#include <sys/types.h>
#include <vector>

namespace ChildProcess {

// Starts args[0] (looked up in PATH) with the arguments; with `quiet` its
// output and errors go to /dev/null. The process id, or -1 when it could not
// be started.
pid_t Start(const std::vector<std::string>& args, bool quiet = false);

// Starts the program and lets it run on its own; it is reaped in the
// background when it ends. False when it could not be started.
bool StartDetached(const std::vector<std::string>& args);

// Starts the program quietly and waits for it: true when it ran and exited
// with status 0.
bool Run(const std::vector<std::string>& args);

} // namespace ChildProcess
