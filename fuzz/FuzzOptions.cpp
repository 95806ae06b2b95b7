// Linked into every fuzz target. The libraries are built with recoverable
// undefined-behaviour checks; halting on the first report makes each of them
// stop the run like a crash, with the stack that led there.

extern "C" const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// State system libraries keep for the whole process, which is no leak of
// ours: fontconfig's configuration and font set (every target that composes
// or draws text), and the storage library's metadata and directory tables.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:gsf_doc_meta_data_read_from_msole\n"
           "leak:gsf_infile_msole_new\n";
}
