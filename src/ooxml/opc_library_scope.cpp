/*
 * Pairs opcInitLibrary() with opcFreeLibrary(), which runs only after a successful start.
 */
#include "ooxml/opc_library_scope.h"

#include "platform/opc/opc.h"

OpcLibraryScope::OpcLibraryScope()
    : ready(opcInitLibrary() == 0)
{
}

OpcLibraryScope::~OpcLibraryScope()
{
    if (ready)
        opcFreeLibrary();
}
