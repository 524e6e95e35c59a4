/*
 * Loads an Office package whole into memory and works out which worksheets or slides it holds. A
 * caller opens an OpcPackageReader and passes its container to the free functions, which keep no
 * state of their own, so the reader must stay open while they run. Both listing functions join the
 * ids in the main part to the targets from partRelationships, and fall back to conventional part
 * names when that yields nothing. All part content comes through readPart, where an empty result
 * stands for a part that cannot be used.
 */
#include "ooxml/opc_package_reader.h"

#include "ooxml/ooxml_names.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>

namespace {

void report(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

// The context "Varnethert" must match the one in the QT_TRANSLATE_NOOP marks below, or the lookup
// finds no translation and returns the source text. Callers fill %1 after translation, so a
// translated text has to keep that placeholder.
QString translated(const char* text)
{
    return QCoreApplication::translate("Varnethert", text);
}

// Gives the form the package library is asked with: "/xl/workbook.xml" becomes "xl/workbook.xml"
// in UTF-8.
QByteArray partNameBytes(const QString& partName)
{
    qsizetype i = 0;
    while (i < partName.size() && partName.at(i) == u'/')
        ++i;
    return partName.mid(i).toUtf8();
}

QString withoutLeadingSlashes(const QString& name)
{
    qsizetype i = 0;
    while (i < name.size() && name.at(i) == u'/')
        ++i;
    return name.mid(i);
}

} // namespace

OpcPackageReader::~OpcPackageReader()
{
    close();
}

void OpcPackageReader::close()
{
    // The container reads straight out of `data`, so it must be closed before the bytes are
    // released. Nulling the pointer makes a second close harmless, as when the destructor follows
    // an explicit call.
    if (container) {
        opcContainerClose(container, OPC_CLOSE_NOW);
        container = nullptr;
    }
    data.clear();
    data.squeeze();
}

bool OpcPackageReader::open(const QString& path, QString* error)
{
    close();
    const QFileInfo info(path);
    if (!info.exists()) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件不存在：%1")).arg(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法读取文件：%1")).arg(file.errorString()));
        return false;
    }
    // Refused before reading, so a huge file is never loaded.
    if (file.size() > qint64(INT_MAX)) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件过大，无法打开")));
        return false;
    }
    data = file.readAll();
    file.close();
    if (data.isEmpty()) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件为空或读取失败")));
        return false;
    }
    // The size is checked again on the bytes actually read, since the file may have grown since
    // the first check. This also keeps the cast to uint32_t below from cutting the length short.
    if (data.size() > qsizetype(INT_MAX)) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "文件过大，无法打开")));
        return false;
    }
    container = opcContainerOpenMem(reinterpret_cast<const uint8_t*>(data.constData()), uint32_t(data.size()),
                                    OPC_OPEN_READ_ONLY, nullptr);
    if (!container) {
        report(error, translated(QT_TRANSLATE_NOOP("Varnethert", "无法解析 Office 文件（可能不是有效的 OOXML，或文件已损坏）")));
        return false;
    }
    return true;
}

QByteArray readPart(opcContainer* container, const QString& partName)
{
    QByteArray bytes;
    if (!container || partName.isEmpty())
        return bytes;
    // The name stays in a local variable because constData() only borrows its buffer, which must
    // outlive the call below.
    const QByteArray name = partNameBytes(partName);
    opcContainerInputStream* stream = opcContainerOpenInputStream(container, name.constData());
    if (!stream)
        return bytes;
    char buffer[8192];
    // Collects the part in pieces of up to 8192 bytes until a read returns 0; a 20,000-byte part
    // arrives in at least three reads.
    for (;;) {
        const uint32_t n = opcContainerReadInputStream(stream, reinterpret_cast<uint8_t*>(buffer), sizeof buffer);
        if (n == 0)
            break;
        bytes.append(buffer, qsizetype(n));
    }
    opcContainerCloseInputStream(stream);
    return bytes;
}

QMap<QString, QString> partRelationships(opcContainer* container, const QString& partName)
{
    QMap<QString, QString> map;
    if (!container)
        return map;
    const QByteArray name = partNameBytes(partName);
    opcPart part = opcPartFind(container, name.constData(), nullptr, 0);
    if (!part)
        return map;
    for (opcRelation rel = opcRelationFirst(container, part); rel != OPC_RELATION_INVALID;
         rel = opcRelationNext(container, part, rel)) {
        const char* prefix = nullptr;
        int32_t number = -1;
        const char* type = nullptr;
        if (!opcRelationGetInformation(container, part, rel, &prefix, &number, &type))
            continue;
        // The library hands out an id split into a prefix and a number, with -1 for no number.
        // "rId" and 7 are joined back to "rId7", the spelling the XML uses, so that lookups by id
        // match.
        QString id = prefix ? QString::fromUtf8(prefix) : QString();
        if (number != -1)
            id += QString::number(number);
        const char* target = opcRelationGetInternalTarget(container, part, rel);
        if (!target)
            continue; // an external link
        map.insert(id, withoutLeadingSlashes(QString::fromUtf8(target)));
    }
    return map;
}

// The value of the first attribute called "id", matched on its whole
// qualified name or, when byQualifiedName is false, on its local name.
static QString firstIdAttribute(const QXmlStreamAttributes& attrs, bool byQualifiedName)
{
    for (const QXmlStreamAttribute& a : attrs)
        if ((byQualifiedName ? a.qualifiedName() : a.name()) == u"id")
            return a.value().toString();
    return QString();
}

// Entries keep document order. Malformed XML ends the loop through atEnd(), and the sheets found
// before the error are kept.
QList<WorksheetEntry> listWorksheets(opcContainer* container)
{
    QList<WorksheetEntry> sheets;
    if (!container)
        return sheets;
    const QByteArray workbook = readPart(container, QStringLiteral("xl/workbook.xml"));
    if (workbook.isEmpty())
        return sheets;
    const QMap<QString, QString> rels = partRelationships(container, QStringLiteral("xl/workbook.xml"));

    QXmlStreamReader xml(workbook);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"sheet")
            continue;
        const QXmlStreamAttributes attrs = xml.attributes();
        WorksheetEntry entry;
        entry.name = attrs.value(QLatin1String("name")).toString();
        const QStringView state = attrs.value(QLatin1String("state"));
        entry.hidden = state == u"hidden" || state == u"veryHidden";
        // An attribute literally named "id" wins; otherwise any prefix is accepted. For
        // sheetId="1" r:id="rId3" the first pass finds nothing and the second gives "rId3", while
        // "sheetId" never matches because whole names are compared.
        entry.relId = firstIdAttribute(attrs, true);
        if (entry.relId.isEmpty())
            entry.relId = firstIdAttribute(attrs, false);
        const auto target = rels.constFind(entry.relId);
        // An id without a known target gets a part name guessed from its position: after two
        // accepted sheets, the guess is "xl/worksheets/sheet3.xml". With no id at all the path
        // stays empty and the sheet is dropped below, without using up a position.
        if (target != rels.constEnd())
            entry.partPath = target.value();
        else if (!entry.relId.isEmpty())
            entry.partPath = QStringLiteral("xl/worksheets/sheet%1.xml").arg(sheets.size() + 1);
        if (entry.name.isEmpty())
            entry.name = QStringLiteral("Sheet%1").arg(sheets.size() + 1);
        if (!entry.partPath.isEmpty())
            sheets.append(entry);
    }

    // Reached only when the workbook part has content but yielded no sheet. Probing stops at the
    // first number that is absent or empty, so sheets after a gap are not found.
    if (sheets.isEmpty()) {
        for (int i = 1; i <= 50; ++i) {
            const QString part = QStringLiteral("xl/worksheets/sheet%1.xml").arg(i);
            if (readPart(container, part).isEmpty())
                break;
            sheets.append({QStringLiteral("Sheet%1").arg(i), part, QString(), false});
        }
    }
    return sheets;
}

// Tries three sources in turn, each only if the one before gave no slide: the presentation's slide
// list, its relationships, then numbered part names. A missing presentation part therefore does
// not end the search.
QList<SlideEntry> listSlides(opcContainer* container)
{
    QList<SlideEntry> slides;
    if (!container)
        return slides;
    const QByteArray presentation = readPart(container, QStringLiteral("ppt/presentation.xml"));
    const QMap<QString, QString> rels = partRelationships(container, QStringLiteral("ppt/presentation.xml"));

    if (!presentation.isEmpty()) {
        QXmlStreamReader xml(presentation);
        bool inList = false;
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::EndElement && xml.name() == u"sldIdLst") {
                inList = false;
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            if (xml.name() == u"sldIdLst") {
                inList = true;
                continue;
            }
            if (!inList || xml.name() != u"sldId")
                continue;
            const QXmlStreamAttributes attrs = xml.attributes();
            // Looked up by namespace, so the prefix may be anything. The plain "id" on the same
            // element is a different number: id="256" r:id="rId2" must give "rId2". The loop below
            // covers files whose "r" prefix is bound to another namespace.
            QString id = attrs.value(QLatin1String(OoxmlNames::kNsRelationships), QStringLiteral("id")).toString();
            if (id.isEmpty()) {
                for (const QXmlStreamAttribute& a : attrs)
                    if (a.qualifiedName() == u"r:id" || a.prefix() == u"r") {
                        id = a.value().toString();
                        break;
                    }
            }
            // An entry whose id has no internal target is skipped; unlike for worksheets, no part
            // name is guessed.
            const auto target = rels.constFind(id);
            if (target != rels.constEnd())
                slides.append({target.value(), id});
        }
    }
    if (!slides.isEmpty())
        return slides;

    for (auto it = rels.constBegin(); it != rels.constEnd(); ++it)
        if (it.value().contains(QStringLiteral("slides/slide"), Qt::CaseInsensitive))
            slides.append({it.value(), it.key()});
    // The map is ordered by id as text, which puts "rId10" before "rId2", so slides are put in
    // order by the number in their part name. Equal numbers keep the map's order.
    std::stable_sort(slides.begin(), slides.end(), [](const SlideEntry& a, const SlideEntry& b) {
        return slideNumber(a.first) < slideNumber(b.first);
    });
    if (!slides.isEmpty())
        return slides;

    // Every number up to 200 is tried, so a gap such as a missing slide3.xml does not hide later
    // slides. These entries carry no relationship id.
    for (int i = 1; i <= 200; ++i) {
        const QString part = QStringLiteral("ppt/slides/slide%1.xml").arg(i);
        if (!readPart(container, part).isEmpty())
            slides.append({part, QString()});
    }
    return slides;
}

// In "ppt/slides/slide12.xml" the folder name does not match, as no digit follows its "slide", so
// the result is 12.
int slideNumber(const QString& partName)
{
    static const QRegularExpression pattern(QStringLiteral("slide(\\d+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = pattern.match(partName);
    if (!match.hasMatch())
        return 0;
    bool ok = false;
    const int n = match.captured(1).toInt(&ok);
    // A number too large for int also counts as 0 and sorts first.
    return ok ? n : 0;
}
