// The presentation skeleton: its parts and relationships as written, the
// presentation text, and a package of it opened by LibreOffice.

#include "ooxml/ooxml_names.h"
#include "ooxml/opc_package_reader.h"
#include "ooxml/opc_package_writer.h"
#include "ooxml/presentation_skeleton.h"
#include "ooxml/slide_frame.h"

#include "support/office_readback.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// A plain text box, enough for LibreOffice to show the slide's text.
std::string textBox(int id, const std::string& text)
{
    // The text goes in unescaped, so it must hold no markup characters. The id also forms the
    // shape's name. The box sits 914400 EMU, one inch, from the left and top edges, and the font
    // size 2400 means 24 points.
    const std::string n = std::to_string(id);
    return "<p:sp><p:nvSpPr><p:cNvPr id=\"" + n + "\" name=\"TextBox" + n
           + "\"/><p:cNvSpPr txBox=\"1\"/><p:nvPr/></p:nvSpPr><p:spPr><a:xfrm><a:off x=\"914400\" y=\"914400\"/>"
             "<a:ext cx=\"5000000\" cy=\"600000\"/></a:xfrm><a:prstGeom prst=\"rect\"><a:avLst/></a:prstGeom>"
             "</p:spPr><p:txBody><a:bodyPr/><a:lstStyle/><a:p><a:r><a:rPr lang=\"en-US\" sz=\"2400\"/><a:t>"
           + text + "</a:t></a:r></a:p></p:txBody></p:sp>";
}

// Writes the skeleton and slides with the given part numbers, each showing
// "Slide text N".
bool writePresentation(const QString& path, const QList<int>& numbers, PresentationPropertyParts properties)
{
    // Zero means success. A failed start returns before anything is opened, so opcFreeLibrary
    // below is reached only after a successful one.
    if (opcInitLibrary() != 0)
        return false;
    bool committed = false;
    {
        // The inner block ends the writer's life before opcFreeLibrary, so its destructor still
        // runs with the library up.
        OpcPackageWriter writer;
        if (writer.open(path)) {
            opcContainer* c = writer.container;
            // The two extensions give default content types for relationship parts and plain XML
            // parts.
            opcExtensionRegister(c, "rels", OoxmlNames::kCtRelationships);
            opcExtensionRegister(c, "xml", OoxmlNames::kCtXml);
            writeCoreProperties(c, "Skeleton", "Test");
            writeAppProperties(c, "Test");
            // The presentation part is needed first, as the source of the slide relationships, but
            // its own text is written last, once the slide list is complete.
            const opcPart presentation = writePresentationSkeleton(c, properties);
            PresentationSlideList slides;
            for (int n : numbers) {
                const opcPart slide = addSlidePart(c, presentation, n);
                writePartBytes(c, slide,
                               slideFrameOpening(kDefaultSlideCx, kDefaultSlideCy)
                                   + textBox(kFirstSlideShapeId, "Slide text " + std::to_string(n))
                                   + slideFrameClosing());
                // The relationship id and part name both come from the part number, not the
                // position: with numbers 1, 3, 4 the second entry is rIdSlide3 and slide3.xml. The
                // id must be the one under which addSlidePart linked the slide, or the
                // presentation would point at nothing.
                slides.push_back({slideRelId(n), slidePartName(n)});
            }
            writePartBytes(c, presentation, buildPresentationXml(slides, kDefaultSlideCx, kDefaultSlideCy));
            // Without a presentation part commit() is not called and the result stays false.
            committed = presentation && writer.commit();
        }
    }
    opcFreeLibrary();
    return committed;
}

// Needs an open reader and a running opc library. The bytes are decoded as UTF-8, so they can be
// compared with the literals below.
QString partText(const OpcPackageReader& reader, const char* name)
{
    return QString::fromUtf8(readPart(reader.container, QString::fromLatin1(name)));
}

// Includes the line feed after the declaration, since whole parts are compared character by
// character.
const QString kDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n");
// Starts with a space so that it can follow an element name directly. The order of the three
// prefixes matters to the exact comparisons.
const QString kNamespaces = QStringLiteral(" xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                                           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
                                           " xmlns:p=\"http://schemas.openxmlformats.org/presentationml/2006/main\"");

} // namespace

// Tests that need a package write their own under a separate name in the shared temporary
// directory, which is deleted with the test object. None relies on a package left by another.
class TestPresentationSkeleton : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private slots:
    void presentationListsSlidesInOrderWithExchangedNotesSize()
    {
        // The gap after slide 1 tells position and part number apart: the slide ids must run on as
        // 256, 257, 258, while the relationship ids keep 1, 3, 4.
        PresentationSlideList slides{{"rIdSlide1", "ppt/slides/slide1.xml"},
                                     {"rIdSlide3", "ppt/slides/slide3.xml"},
                                     {"rIdSlide4", "ppt/slides/slide4.xml"}};
        // The notes size is the slide size with width and height exchanged: 9144000 by 6858000
        // gives notes of 6858000 by 9144000.
        const QString xml = QString::fromStdString(buildPresentationXml(slides, 9144000, 6858000));
        QCOMPARE(xml, kDeclaration + QStringLiteral("<p:presentation") + kNamespaces
                          + QStringLiteral(" saveSubsetFonts=\"1\"><p:sldMasterIdLst><p:sldMasterId id=\"2147483648\""
                                           " r:id=\"rIdMaster1\"/></p:sldMasterIdLst><p:sldIdLst>"
                                           "<p:sldId id=\"256\" r:id=\"rIdSlide1\"/><p:sldId id=\"257\" r:id=\"rIdSlide3\"/>"
                                           "<p:sldId id=\"258\" r:id=\"rIdSlide4\"/></p:sldIdLst>"
                                           "<p:sldSz cx=\"9144000\" cy=\"6858000\" type=\"custom\"/>"
                                           "<p:notesSz cx=\"6858000\" cy=\"9144000\"/></p:presentation>"));
        // The count form numbers its slides 1, 2, ...
        QVERIFY(QString::fromStdString(buildPresentationXml(2, 100, 200))
                    .contains(QStringLiteral("<p:sldId id=\"257\" r:id=\"rIdSlide2\"/></p:sldIdLst>")));
    }

    void packageHoldsTheSkeletonPartsAndRelationships()
    {
        const QString path = dir.filePath(QStringLiteral("parts.pptx"));
        QVERIFY(writePresentation(path, {1, 3, 4}, PresentationPropertyParts::Written));
        // writePresentation has shut the library down again, so reading needs its own start. The
        // reader lives in an inner block for the same reason as the writer.
        QCOMPARE(opcInitLibrary(), 0);
        {
            OpcPackageReader reader;
            QVERIFY(reader.open(path));
            opcContainer* c = reader.container;
            // Part names are given without a leading slash, and each is looked up together with
            // its expected content type.
            const QList<QPair<const char*, const char*>> types{
                {"ppt/presentation.xml", OoxmlNames::kCtPresentation},
                {"ppt/theme/theme1.xml", OoxmlNames::kCtTheme},
                {"ppt/slideMasters/slideMaster1.xml", OoxmlNames::kCtSlideMaster},
                {"ppt/slideLayouts/slideLayout1.xml", OoxmlNames::kCtSlideLayout},
                {"ppt/presProps.xml", OoxmlNames::kCtPresProps},
                {"ppt/tableStyles.xml", OoxmlNames::kCtTableStyles},
                {"ppt/viewProps.xml", OoxmlNames::kCtViewProps},
                {"ppt/slides/slide3.xml", OoxmlNames::kCtSlide}};
            for (const auto& [name, type] : types)
                QVERIFY2(opcPartFind(c, name, type, 0), name);

            const QList<SlideEntry> listed = listSlides(c);
            // The size is checked first, because a failed QCOMPARE leaves the test and so guards
            // the index below. Entry 1 being slide 3 shows that the order and the gap survive the
            // round trip.
            QCOMPARE(listed.size(), 3);
            QCOMPARE(listed[1], SlideEntry(QStringLiteral("ppt/slides/slide3.xml"), QStringLiteral("rIdSlide3")));

            using Rels = QMap<QString, QString>;
            // Relationship ids map to target part names. Comparing whole maps also catches an
            // extra relationship. The parentheses around the expected map keep its commas from
            // splitting the macro's arguments.
            QCOMPARE(partRelationships(c, QStringLiteral("ppt/slideMasters/slideMaster1.xml")),
                     (Rels{{QStringLiteral("rIdTheme"), QStringLiteral("ppt/theme/theme1.xml")},
                           {QStringLiteral("rIdLayout1"), QStringLiteral("ppt/slideLayouts/slideLayout1.xml")}}));
            QCOMPARE(partRelationships(c, QStringLiteral("ppt/slideLayouts/slideLayout1.xml")),
                     (Rels{{QStringLiteral("rIdMaster"), QStringLiteral("ppt/slideMasters/slideMaster1.xml")}}));
            // A slide links only to its layout. It reaches the theme through the layout and then
            // the master, which in turn links back to the layout.
            QCOMPARE(partRelationships(c, QStringLiteral("ppt/slides/slide4.xml")),
                     (Rels{{QStringLiteral("rIdLayout"), QStringLiteral("ppt/slideLayouts/slideLayout1.xml")}}));
            const Rels fromPresentation = partRelationships(c, QStringLiteral("ppt/presentation.xml"));
            // QMap returns its keys sorted, so the expected ids are in alphabetical order and not
            // in the order of creation. The theme is linked from here as rIdTheme1 as well as from
            // the master as rIdTheme.
            QCOMPARE(fromPresentation.keys(),
                     QStringList({"rIdMaster1", "rIdPresProps", "rIdSlide1", "rIdSlide3", "rIdSlide4",
                                  "rIdTableStyles", "rIdTheme1", "rIdViewProps"}));

            // The small parts, whole: declaration first, no line feed at the end.
            QCOMPARE(partText(reader, "ppt/slideLayouts/slideLayout1.xml"),
                     kDeclaration + QStringLiteral("<p:sldLayout") + kNamespaces
                         + QStringLiteral(" type=\"blank\" preserve=\"1\"><p:cSld name=\"Blank\"><p:spTree><p:nvGrpSpPr>"
                                          "<p:cNvPr id=\"1\" name=\"\"/><p:cNvGrpSpPr/><p:nvPr/></p:nvGrpSpPr><p:grpSpPr>"
                                          "<a:xfrm><a:off x=\"0\" y=\"0\"/><a:ext cx=\"0\" cy=\"0\"/><a:chOff x=\"0\" y=\"0\"/>"
                                          "<a:chExt cx=\"0\" cy=\"0\"/></a:xfrm></p:grpSpPr></p:spTree></p:cSld>"
                                          "<p:clrMapOvr><a:masterClrMapping/></p:clrMapOvr></p:sldLayout>"));
            // Only the drawing namespace is declared in this part, so the shared namespace text
            // cannot be used.
            QCOMPARE(partText(reader, "ppt/tableStyles.xml"),
                     kDeclaration + QStringLiteral("<a:tblStyleLst xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
                                                   " def=\"{5C22544A-7EE6-4342-B048-85BDC9FD1C3A}\"/>"));
            QCOMPARE(partText(reader, "ppt/presProps.xml"), kDeclaration + QStringLiteral("<p:presentationPr") + kNamespaces + "/>");
            // The theme is checked by its opening, two samples and its ending instead of as a
            // whole.
            const QString theme = partText(reader, "ppt/theme/theme1.xml");
            QVERIFY(theme.startsWith(kDeclaration + QStringLiteral("<a:theme xmlns:a=")));
            QVERIFY(theme.contains(QStringLiteral("name=\"Office Theme\"><a:themeElements><a:clrScheme name=\"Office\">"
                                                  "<a:dk1><a:sysClr val=\"windowText\" lastClr=\"000000\"/></a:dk1>")));
            // The width 19050 is in EMU; at 12700 to the point it is a line of 1.5 points.
            QVERIFY(theme.contains(QStringLiteral("<a:ln w=\"19050\"><a:solidFill><a:schemeClr val=\"phClr\"/>")));
            QVERIFY(theme.endsWith(QStringLiteral("</a:themeElements><a:objectDefaults/><a:extraClrSchemeLst/></a:theme>")));
            // The layout's id is one above the master id 2147483648 in the presentation text.
            // Masters and layouts share one id range, so the two must differ.
            QVERIFY(partText(reader, "ppt/slideMasters/slideMaster1.xml")
                        .endsWith(QStringLiteral("<p:sldLayoutIdLst><p:sldLayoutId id=\"2147483649\" r:id=\"rIdLayout1\"/>"
                                                 "</p:sldLayoutIdLst></p:sldMaster>")));
            // Child extent and extent are equal, so shapes in the slide's group are placed at a
            // scale of one to one, and an offset in a text box is an offset on the slide.
            QVERIFY(partText(reader, "ppt/slides/slide1.xml")
                        .contains(QStringLiteral("<a:ext cx=\"9144000\" cy=\"6858000\"/><a:chOff x=\"0\" y=\"0\"/>"
                                                 "<a:chExt cx=\"9144000\" cy=\"6858000\"/>")));
        }
        opcFreeLibrary();
    }

    void withoutPropertyPartsOnlyTheCoreSkeletonIsWritten()
    {
        const QString path = dir.filePath(QStringLiteral("bare.pptx"));
        QVERIFY(writePresentation(path, {1}, PresentationPropertyParts::Omitted));
        QCOMPARE(opcInitLibrary(), 0);
        {
            OpcPackageReader reader;
            QVERIFY(reader.open(path));
            // Passing no type asks for the part by name alone. Finding the layout first shows that
            // the package was written, so the absences below mean something.
            QVERIFY(opcPartFind(reader.container, "ppt/slideLayouts/slideLayout1.xml", nullptr, 0));
            for (const char* name : {"ppt/presProps.xml", "ppt/tableStyles.xml", "ppt/viewProps.xml"})
                QVERIFY2(!opcPartFind(reader.container, name, nullptr, 0), name);
        }
        opcFreeLibrary();
    }

    void libreOfficeShowsEverySlide()
    {
        // No opc library is started here, because LibreOffice opens the finished package itself.
        const QString path = dir.filePath(QStringLiteral("shown.pptx"));
        QVERIFY(writePresentation(path, {1, 3, 4}, PresentationPropertyParts::Written));
        QStringList shown;
        // The page text is filled in last, so a percent marker in it could not be taken for a
        // place to fill.
        for (const OfficeReadback::ShownPage& page :
             OfficeReadback::pagesShownByLibreOffice(path, dir.filePath(QStringLiteral("pdf"))))
            shown << QStringLiteral("%1 %2|%3").arg(page.width).arg(page.height).arg(page.text);
        // Pages are measured in points: 9144000 / 12700 = 720 and 6858000 / 12700 = 540. The texts
        // carry the part numbers, so they show both the order and that no slide was lost at the
        // gap.
        QCOMPARE(shown, QStringList({"720 540|Slide text 1", "720 540|Slide text 3", "720 540|Slide text 4"}));
    }
};

QTEST_GUILESS_MAIN(TestPresentationSkeleton)
#include "test_presentation_skeleton.moc"
