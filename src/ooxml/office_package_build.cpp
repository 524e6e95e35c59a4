/*
 * Opens and commits a package, logging the writer's error text and returning false when it fails;
 * open() must succeed before parts are laid and commit() is called.
 */
#include "ooxml/office_package_build.h"

#include <QDebug>

OfficePackageBuild::OfficePackageBuild(const char* logTag) : m_logTag(logTag) {}

bool OfficePackageBuild::open(const QString& outputPath)
{
    if (!m_session.ok())
        return false;
    QString error;
    if (m_writer.open(outputPath, &error))
        return true;
    qWarning().noquote() << m_logTag << error;
    return false;
}

bool OfficePackageBuild::commit()
{
    QString error;
    if (m_writer.commit(&error))
        return true;
    qWarning().noquote() << m_logTag << error;
    return false;
}

