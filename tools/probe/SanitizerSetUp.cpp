// Linked into every program of a sanitizer build.

/// Keeps the GL driver loaded. Once it is unloaded, LeakSanitizer takes all that it held for our leaks.
extern "C" int dlclose(void*) {
    return 0;
}

/// Libraries that keep process-wide caches where LeakSanitizer cannot see them.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// GCC 12's runtime guesses the size of a loaded library's thread-local block from its address, and when it
/// guesses wrong the leak check crashes. Such blocks still count as roots without that, since the loader
/// allocates them.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
