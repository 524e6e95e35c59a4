#pragma once

// Holds the package library initialised for the length of a scope; `ready`
// tells whether initialisation succeeded. Packages opened inside the scope
// are closed before it ends (declare their holders after this object).
class OpcLibraryScope {
public:
    OpcLibraryScope();
    ~OpcLibraryScope();
    OpcLibraryScope(const OpcLibraryScope&) = delete;
    OpcLibraryScope& operator=(const OpcLibraryScope&) = delete;

    const bool ready;
};
