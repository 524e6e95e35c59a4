#pragma once

// Keeps the package library initialised for as long as it lives: every
// package reader and writer holds one, so an early return can no longer miss
// the matching release. Move-only; a moved-from session releases nothing.
class OpcLibrarySession {
public:
    OpcLibrarySession();
    ~OpcLibrarySession();
    OpcLibrarySession(OpcLibrarySession&& other) noexcept;
    OpcLibrarySession& operator=(OpcLibrarySession&& other) noexcept;
    OpcLibrarySession(const OpcLibrarySession&) = delete;
    OpcLibrarySession& operator=(const OpcLibrarySession&) = delete;

    // False when the library could not be initialised.
    bool ok() const { return m_initialised; }

private:
    bool m_initialised = false;
};

