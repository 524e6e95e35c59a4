/*
 * Writes an Office package step by step and keeps the outcome in one flag, ok. open must come
 * first, because ok starts as false and the other steps do nothing until it is true. A failing
 * step logs its reason through fail, which clears the flag, and the steps after it leave the
 * package alone. A caller can thus run its whole sequence and look only at the result of commit.
 */
#include "office/office_package_output.h"

#include "ooxml/ooxml_names.h"

#include <QDebug>

OfficePackageOutput::OfficePackageOutput(const char* tag)
    : tag(tag), build(tag)
{
}

bool OfficePackageOutput::open(const QString& output, const char* title)
{
    if (!build.open(output))
        return false;
    opcContainer* const c = build.container();
    ok = opcExtensionRegister(c, "rels", OoxmlNames::kCtRelationships)
         && opcExtensionRegister(c, "xml", OoxmlNames::kCtXml);
    writeCoreProperties(c, title, "Kalembrite");
    writeAppProperties(c, "Kalembrite");
    if (!ok)
        fail("content types", "");
    return ok;
}

opcPart OfficePackageOutput::createPart(const char* name, const char* contentType)
{
    if (!ok)
        return nullptr;
    const opcPart part = opcPartCreate(build.container(), name, contentType, 0);
    if (!part)
        fail("cannot create part", name);
    return part;
}

void OfficePackageOutput::fillPart(opcPart part, const std::string& text)
{
    if (ok && !writePartBytes(build.container(), part, text))
        fail("cannot write part", "");
}

void OfficePackageOutput::streamPart(opcPart part, const std::function<void(XmlTextSink&)>& build)
{
    if (!ok || !part)
        return;
    // this-> is needed because the parameter build hides the member of the same name.
    opcContainerOutputStream* const stream =
        opcContainerCreateOutputStream(this->build.container(), part, OPC_COMPRESSIONOPTION_NORMAL);
    if (!stream) {
        fail("cannot write part", "");
        return;
    }
    XmlTextSink sink([stream](std::string_view chunk) {
        const auto length = uint32_t(chunk.size());
        // A chunk counts as written only when the stream took its whole length.
        return opcContainerWriteOutputStream(stream, reinterpret_cast<const uint8_t*>(chunk.data()), length) == length;
    });
    build(sink);
    const bool written = sink.finish();
    // The close stands first in the condition so that it runs even after a failed write; with the
    // operands swapped, the stream would stay open.
    if (opcContainerCloseOutputStream(stream) != OPC_ERROR_NONE || !written)
        fail("cannot write part", "");
}

opcPart OfficePackageOutput::writePart(const char* name, const char* contentType, const std::string& text)
{
    const opcPart part = createPart(name, contentType);
    if (part && !writePartBytes(build.container(), part, text))
        fail("cannot write part", name);
    // The handle is returned even when its bytes could not be written; ok is false by then.
    return part;
}

void OfficePackageOutput::relate(opcPart source, const char* id, const char* target, const char* type)
{
    // A null source means the package itself. A null handle from a failed createPart is not
    // mistaken for it, since ok is already false and nothing is added.
    if (ok && opcRelationAdd(build.container(), source, id, target, type) == OPC_RELATION_INVALID)
        fail("cannot add relationship", id);
}

bool OfficePackageOutput::commit()
{
    if (!ok)
        return false;
    // The flag takes over the result, so failed() also reports a commit that went wrong.
    ok = build.commit();
    return ok;
}

void OfficePackageOutput::fail(const char* what, const char* name)
{
    qDebug().noquote() << tag << "FAIL:" << what << name;
    ok = false;
}
