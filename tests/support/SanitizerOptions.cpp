// Options the sanitizer runtimes ask the program for before main, so that a
// test program run by hand behaves as under CTest: the project's leak
// suppressions for system libraries, and stacks with undefined-behaviour
// reports.

extern "C" const char* __lsan_default_options()
{
    return "suppressions=" VT_LSAN_SUPPRESSIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}
