#pragma once

// Switches the C library's number format to German (decimal comma) for the
// scope, compiling the locale into the fixture cache when the system has
// none; `active` is false when no such locale could be had.
class CommaDecimalLocale {
public:
    CommaDecimalLocale();
    ~CommaDecimalLocale();
    CommaDecimalLocale(const CommaDecimalLocale&) = delete;
    CommaDecimalLocale& operator=(const CommaDecimalLocale&) = delete;

    bool active = false;

private:
    char previous[128] = {};
};
