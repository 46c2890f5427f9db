// Linked into the programs that open a window, in the address-sanitizer build only, so that the
// leak check at their exit reports the game's leaks and nothing of the system's.

// SDL loads the GL driver (and the driver its helpers) at run time and unloads them when the
// window closes. A report made at exit would then name their frames "<unknown module>", which no
// suppression matches, and their globals would no longer count as roots, so everything they
// still hold would look leaked. Kept mapped until exit, they leak nothing the check can see.
extern "C" int dlclose(void*) { return 0; }

// What is left is D-Bus's one buffer for the session's lifetime, taken when SDL connects to the
// bus. It is matched by its library's name, which stands in every such report; D-Bus never calls
// back into the game, so no leak of ours can sit under one of its frames.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// The summary of matched suppressions at every exit would only bury the test output.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
