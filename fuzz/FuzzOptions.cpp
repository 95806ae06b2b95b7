// Linked into every fuzz target. The libraries are built with recoverable
// undefined-behaviour checks; halting on the first report makes each of them
// stop the run like a crash, with the stack that led there.

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}
