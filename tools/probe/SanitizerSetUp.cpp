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
