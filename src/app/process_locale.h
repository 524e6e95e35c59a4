#pragma once

// Sets the C library locale of the process, all categories, to UTF-8: the
// platform's ".UTF-8" where it is understood, else "C.UTF-8" (glibc has no
// ".UTF-8"). Returns the name that was accepted, or nullptr when neither was.
const char* setUtf8ProcessLocale();
