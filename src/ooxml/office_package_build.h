#pragma once

#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_writer.h"

#include <QString>

// The skeleton every Office package writer stands on: the package library
// session, the package opened on its temporary file, and the commit that
// moves it over the target. Failures are logged under the writer's tag.
//
//     OfficePackageBuild build("[XlsxConverter]");
//     if (!build.open(outputPath))
//         return false;
//     ... lay the parts into build.container() ...
//     return build.commit();
//
// Destroying a build that was not committed leaves the target untouched and
// removes the temporary file; the library session is released last.
class OfficePackageBuild {
public:
    explicit OfficePackageBuild(const char* logTag);

    // False when the library could not start or the package not be created.
    bool open(const QString& outputPath);
    opcContainer* container() const { return m_writer.container; }
    bool commit();

private:
    const char* m_logTag;
    OpcLibrarySession m_session; // declared first: released after the writer
    OpcPackageWriter m_writer;
};

