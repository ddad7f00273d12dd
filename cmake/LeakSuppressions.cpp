// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 The Tetrafor developers
// Built into every program of the sanitizer build, so that LeakSanitizer
// knows these wherever the program runs, by hand as under ctest: allocations
// that system libraries keep for the life of the process and never free
// (fontconfig's too when the X server goes away first). Not ours to fix, and
// not leaks that grow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so\n"
           "leak:libfontconfig.so\n";
}
