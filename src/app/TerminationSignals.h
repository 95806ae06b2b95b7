#pragma once
// Turns the requests to end that a desktop session sends as signals (SIGTERM
// at log-out, SIGHUP, SIGINT from a terminal) into an ordinary close, so the
// program still saves its settings on the way out. A second signal of the
// same kind ends the process at once, for a program that does not respond.

#include <functional>

class TerminationSignals {
public:
    // The callback runs on a watcher thread with the signal number; hand the
    // work to the GUI thread. False when already installed or when the
    // watcher could not start.
    static bool Install(std::function<void(int signal)> onSignal);
    // Restores the default handling and stops the watcher.
    static void Uninstall();
};
