// Linked into every fuzz target. The libraries are built with recoverable
// undefined-behaviour checks; halting on the first report makes each of them
// stop the run like a crash, with the stack that led there.

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Fontconfig keeps its configuration and font set for the whole process; the
// targets that compose text reach it, and that state is no leak of ours.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}
