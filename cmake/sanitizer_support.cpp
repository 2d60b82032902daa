// Keeps the leak checker's reports about our own code. Every program of the sanitizer build links this file.

// NOLINTBEGIN(bugprone-reserved-identifier): the sanitizer and the C library choose these names.

/// Graphics drivers keep allocations in their own globals, which look leaked once the driver is unloaded.
extern "C" int dlclose(void* /*library*/) { return 0; }

/// SDL_image does not free its parser when it is given a broken picture, and D-Bus never frees its connection.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\nleak:Bitmap::RasteriseSvg\n"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// NOLINTEND(bugprone-reserved-identifier)
