/*
 * Ties each successful opcInitLibrary() to one opcFreeLibrary(); the flag marks which object owes
 * the release.
 */
#include "ooxml/opc_library_session.h"

#include "platform/opc/opc.h"

#include <utility>

OpcLibrarySession::OpcLibrarySession() : m_initialised(opcInitLibrary() == 0) {}

OpcLibrarySession::~OpcLibrarySession()
{
    if (m_initialised)
        opcFreeLibrary();
}

// Clearing the source's flag keeps its destructor from releasing again.
OpcLibrarySession::OpcLibrarySession(OpcLibrarySession&& other) noexcept
    : m_initialised(std::exchange(other.m_initialised, false))
{
}

OpcLibrarySession& OpcLibrarySession::operator=(OpcLibrarySession&& other) noexcept
{
    // Moving onto itself would otherwise free the library and still claim to hold it.
    if (this != &other) {
        if (m_initialised)
            opcFreeLibrary();
        m_initialised = std::exchange(other.m_initialised, false);
    }
    return *this;
}

