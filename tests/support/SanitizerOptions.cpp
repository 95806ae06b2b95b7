// Options the sanitizer runtimes ask the program for before main, so that a
// test program run by hand behaves as under CTest: the project's leak
// suppressions for system libraries, and stacks with undefined-behaviour
// reports. Programs a test starts (the application itself) inherit the
// suppressions through the environment.

#include <cstdlib>

namespace {
const int kChildrenSuppressed = setenv("LSAN_OPTIONS", "suppressions=" VT_LSAN_SUPPRESSIONS, 0);
}

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" VT_LSAN_SUPPRESSIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
