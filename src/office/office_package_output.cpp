#include "office/office_package_output.h"

#include "ooxml/ooxml_names.h"

#include <QDebug>

OfficePackageOutput::OfficePackageOutput(const char* tag)
    : tag(tag)
{
}

bool OfficePackageOutput::open(const QString& output, const char* title)
{
    if (!library.ready)
        return false;
    QString error;
    if (!writer.open(output, &error)) {
        qDebug().noquote() << tag << "FAIL:" << error;
        return false;
    }
    ok = opcExtensionRegister(writer.container, "rels", OoxmlNames::kCtRelationships)
         && opcExtensionRegister(writer.container, "xml", OoxmlNames::kCtXml);
    writeCoreProperties(writer.container, title, "Kalembrite");
    writeAppProperties(writer.container, "Kalembrite");
    if (!ok)
        fail("content types", "");
    return ok;
}

opcPart OfficePackageOutput::createPart(const char* name, const char* contentType)
{
    if (!ok)
        return nullptr;
    const opcPart part = opcPartCreate(writer.container, name, contentType, 0);
    if (!part)
        fail("cannot create part", name);
    return part;
}

void OfficePackageOutput::fillPart(opcPart part, const std::string& text)
{
    if (ok && !writePartBytes(writer.container, part, text))
        fail("cannot write part", "");
}

opcPart OfficePackageOutput::writePart(const char* name, const char* contentType, const std::string& text)
{
    const opcPart part = createPart(name, contentType);
    if (part && !writePartBytes(writer.container, part, text))
        fail("cannot write part", name);
    return part;
}

void OfficePackageOutput::relate(opcPart source, const char* id, const char* target, const char* type)
{
    if (ok && opcRelationAdd(writer.container, source, id, target, type) == OPC_RELATION_INVALID)
        fail("cannot add relationship", id);
}

bool OfficePackageOutput::commit()
{
    if (!ok)
        return false;
    QString error;
    if (!writer.commit(&error)) {
        qDebug().noquote() << tag << "FAIL:" << error;
        ok = false;
    }
    return ok;
}

void OfficePackageOutput::fail(const char* what, const char* name)
{
    qDebug().noquote() << tag << "FAIL:" << what << name;
    ok = false;
}
