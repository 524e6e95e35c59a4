#include "office/docx_body_reader.h"

#include <QStringList>
#include <QtTest>

Q_DECLARE_METATYPE(DocxReaderVariant)

namespace {

QByteArray documentXml(const QByteArray& body)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
           "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\""
           " xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\""
           " xmlns:a=\"http://schemas.openxmlformats.org/drawingml/2006/main\""
           " xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\""
           " xmlns:mc=\"http://schemas.openxmlformats.org/markup-compatibility/2006\""
           " xmlns:wps=\"http://schemas.microsoft.com/office/word/2010/wordprocessingShape\"><w:body>"
           + body + "</w:body></w:document>";
}

QString describeRun(const DocxRun& r)
{
    QStringList parts{r.text};
    if (r.bold) parts << "b";
    if (r.italic) parts << "i";
    if (r.underline) parts << "u";
    if (r.strike) parts << "s";
    if (r.sizeHalfPoints != 22) parts << QStringLiteral("sz%1").arg(r.sizeHalfPoints);
    if (r.font != u"SimSun") parts << "f:" + r.font;
    if (!r.color.isEmpty()) parts << "c:" + r.color;
    if (!r.highlight.isEmpty()) parts << "hl:" + r.highlight;
    if (!r.imageRelId.isEmpty()) parts << "img:" + r.imageRelId;
    return parts.join(QLatin1Char(' '));
}

QString describeParagraph(const DocxParagraph& p)
{
    QString s = QStringLiteral("p");
    if (p.headingLevel >= 0) s += QStringLiteral(" h%1").arg(p.headingLevel);
    if (p.listItem) s += " li";
    if (!p.alignment.isEmpty()) s += " jc:" + p.alignment;
    if (p.spacingBefore != 0 || p.spacingAfter != 0)
        s += QStringLiteral(" sp:%1/%2").arg(p.spacingBefore).arg(p.spacingAfter);
    for (const DocxRun& r : p.runs)
        s += "{" + describeRun(r) + "}";
    return s;
}

// "p{text b}" per paragraph, "T[widths](cell|cell;row...)" per table, items
// joined by " / ".
QString describe(const DocxDocument& d)
{
    QStringList items;
    for (const DocxBodyItem& item : d.items) {
        if (item.kind == DocxBodyItemKind::Paragraph) {
            items << describeParagraph(d.paragraphs.at(item.index));
            continue;
        }
        const DocxTable& t = d.tables.at(item.index);
        QStringList widths, rows;
        for (double w : t.columnWidthsPt)
            widths << QString::number(w);
        for (const DocxTableRow& row : t.rows) {
            QStringList cells;
            for (const DocxTableCell& cell : row.cells) {
                QStringList texts;
                for (const DocxParagraph& p : cell.paragraphs) {
                    QString text;
                    for (const DocxRun& r : p.runs)
                        text += r.text;
                    texts << text;
                }
                QString described = texts.join(QLatin1Char('+'));
                if (cell.gridSpan > 1)
                    described += QStringLiteral("^%1").arg(cell.gridSpan);
                if (cell.verticalMerge != DocxVerticalMerge::None)
                    described += cell.verticalMerge == DocxVerticalMerge::Restart ? "^r" : "^c";
                cells << described;
            }
            rows << cells.join(QLatin1Char('|'));
        }
        items << "T[" + widths.join(QLatin1Char(',')) + "](" + rows.join(QLatin1Char(';')) + ")";
    }
    return items.join(QStringLiteral(" / "));
}

} // namespace

class TestDocxBodyReader : public QObject {
    Q_OBJECT

private slots:
    void bodyRules_data()
    {
        QTest::addColumn<DocxReaderVariant>("variant");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("result");
        const auto H = DocxReaderVariant::Html;
        const auto P = DocxReaderVariant::Pdf;
        const auto X = DocxReaderVariant::Pptx;
        const auto S = DocxReaderVariant::Xlsx;

        QTest::newRow("run properties") << H
            << QByteArray("<w:p><w:r><w:rPr><w:rFonts w:ascii=\"Arial\"/><w:b/><w:i/><w:strike/>"
                          "<w:color w:val=\"FF0000\"/><w:sz w:val=\"24\"/><w:highlight w:val=\"yellow\"/>"
                          "<w:u w:val=\"single\"/></w:rPr><w:t>Hi</w:t></w:r></w:p>")
            << "p{Hi b i u s sz24 f:Arial c:FF0000 hl:yellow}" << true;
        QTest::newRow("switched off") << H
            << QByteArray("<w:p><w:r><w:rPr><w:b w:val=\"0\"/><w:i w:val=\"false\"/><w:u w:val=\"none\"/>"
                          "<w:strike w:val=\"off\"/></w:rPr><w:t>x</w:t></w:r></w:p>")
            << "p{x}" << true;
        QTest::newRow("auto colour, hAnsi only, east Asian font wins") << H
            << QByteArray("<w:p><w:r><w:rPr><w:rFonts w:hAnsi=\"Arial\"/><w:color w:val=\"auto\"/></w:rPr>"
                          "<w:t>a</w:t></w:r><w:r><w:rPr><w:rFonts w:ascii=\"Arial\" w:eastAsia=\"黑体\"/>"
                          "</w:rPr><w:t>b</w:t></w:r></w:p>")
            << "p{a}{b f:黑体}" << true;
        QTest::newRow("Pdf colour, spacing, tab, line and page break") << P
            << QByteArray("<w:p><w:pPr><w:spacing w:before=\"240\" w:after=\"120\"/><w:jc w:val=\"center\"/>"
                          "</w:pPr><w:r><w:rPr><w:color w:val=\"00FF00\"/><w:strike/></w:rPr><w:t>a</w:t>"
                          "<w:tab/><w:t>b</w:t><w:br/><w:t>c</w:t><w:br w:type=\"page\"/><w:t>d</w:t></w:r></w:p>")
            << "p jc:center sp:12/6{a\tb\nc\fd c:#00FF00}" << true;
        QTest::newRow("words split by a tab stay apart in every variant") << S
            << QByteArray("<w:p><w:r><w:t>Name:</w:t><w:tab/><w:t>Value</w:t></w:r></w:p>")
            << "p{Name:\tValue}" << true;
        QTest::newRow("heading styles") << X
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"Heading1\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"标题3\"/></w:pPr><w:r><w:t>b</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"Heading10\"/></w:pPr><w:r><w:t>c</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:pStyle w:val=\"heading1\"/></w:pPr><w:r><w:t>d</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:outlineLvl w:val=\"0\"/></w:pPr><w:r><w:t>e</w:t></w:r></w:p>")
            << "p h0{a} / p h2{b} / p{c} / p{d} / p h0{e}" << true;
        QTest::newRow("list items (Html only)") << H
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"ListParagraph\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:p><w:pPr><w:numPr><w:ilvl w:val=\"0\"/></w:numPr></w:pPr><w:r><w:t>b</w:t></w:r></w:p>")
            << "p li{a} / p li{b}" << true;
        QTest::newRow("list items ignored by Pptx") << X
            << QByteArray("<w:p><w:pPr><w:pStyle w:val=\"ListBullet\"/></w:pPr><w:r><w:t>a</w:t></w:r></w:p>")
            << "p{a}" << true;
        QTest::newRow("run without text, empty paragraph, paragraph mark properties") << H
            << QByteArray("<w:p><w:pPr><w:rPr><w:b/></w:rPr></w:pPr><w:r><w:rPr><w:b/></w:rPr></w:r></w:p>"
                          "<w:p><w:r><w:t>x</w:t></w:r></w:p>")
            << "p / p{x}" << true;
        QTest::newRow("table with grid and two-paragraph cell") << S
            << QByteArray("<w:tbl><w:tblGrid><w:gridCol w:w=\"2880\"/><w:gridCol w:w=\"x\"/></w:tblGrid>"
                          "<w:tr><w:tc><w:p><w:r><w:t>A</w:t></w:r></w:p><w:p><w:r><w:t>B</w:t></w:r></w:p></w:tc>"
                          "<w:tc><w:p/></w:tc></w:tr><w:tr><w:tc><w:p><w:r><w:t>C</w:t></w:r></w:p></w:tc></w:tr>"
                          "</w:tbl>")
            << "T[144,0](A+B|;C)" << true;
        QTest::newRow("merged cells, crafted span clamped") << H
            << QByteArray("<w:tbl><w:tr><w:tc><w:tcPr><w:gridSpan w:val=\"2\"/><w:vMerge w:val=\"restart\"/></w:tcPr>"
                          "<w:p><w:r><w:t>a</w:t></w:r></w:p></w:tc><w:tc><w:tcPr><w:gridSpan w:val=\"99999\"/>"
                          "</w:tcPr><w:p/></w:tc></w:tr><w:tr><w:tc><w:tcPr><w:vMerge/></w:tcPr><w:p/></w:tc></w:tr>"
                          "</w:tbl>")
            << "T[](a^2^r|^63;^c)" << true;
        QTest::newRow("nested table stored once inside its cell") << H
            << QByteArray("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>a</w:t></w:r></w:p>"
                          "<w:tbl><w:tr><w:tc><w:p><w:r><w:t>n1</w:t></w:r></w:p></w:tc>"
                          "<w:tc><w:p><w:r><w:t>n2</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                          "<w:p><w:r><w:t>b</w:t></w:r></w:p></w:tc><w:tc><w:p><w:r><w:t>c</w:t></w:r></w:p></w:tc>"
                          "</w:tr><w:tr><w:tc><w:p><w:r><w:t>d</w:t></w:r></w:p></w:tc></w:tr></w:tbl>"
                          "<w:p><w:r><w:t>after</w:t></w:r></w:p>")
            << "T[](a+n1+n2+b|c;d) / p{after}" << true;
        QTest::newRow("text box follows its anchor, fallback skipped") << H
            << QByteArray("<w:p><w:r><w:t>before </w:t></w:r><w:r><mc:AlternateContent><mc:Choice Requires=\"wps\">"
                          "<w:drawing><wps:txbx><w:txbxContent><w:p><w:pPr><w:rPr><w:b/></w:rPr></w:pPr>"
                          "<w:r><w:t>boxed</w:t></w:r></w:p></w:txbxContent></wps:txbx></w:drawing></mc:Choice>"
                          "<mc:Fallback><w:pict><w:txbxContent><w:p><w:r><w:t>boxed</w:t></w:r></w:p>"
                          "</w:txbxContent></w:pict></mc:Fallback></mc:AlternateContent></w:r>"
                          "<w:r><w:t>after</w:t></w:r></w:p>")
            << "p{before }{after} / p{boxed}" << true;
        QTest::newRow("office math read like runs") << H
            << QByteArray("<w:p><m:oMath><m:r><m:t>x=1</m:t></m:r></m:oMath></w:p>") << "p{x=1}" << true;
        QTest::newRow("malformed after a paragraph") << X
            << QByteArray("<w:p><w:r><w:t>kept</w:t></w:r></w:p><w:p><w:r><w:t>lost</w:r>")
            << "p{kept}" << true;
        QTest::newRow("only a table") << X
            << QByteArray("<w:tbl><w:tr><w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc></w:tr></w:tbl>")
            << "T[](x)" << true;
        QTest::newRow("empty body fails") << H << QByteArray() << "" << false;
        QTest::newRow("empty body is an empty Pdf document") << P << QByteArray() << "" << true;
        QTest::newRow("undeclared entity ends the walk") << S
            << QByteArray("<w:p><w:r><w:t>a</w:t></w:r></w:p><w:p><w:r><w:t>&bogus;</w:t></w:r></w:p>")
            << "p{a}" << true;
    }
    void bodyRules()
    {
        QFETCH(DocxReaderVariant, variant);
        QFETCH(QByteArray, body);
        QFETCH(QString, expected);
        QFETCH(bool, result);
        DocxDocument document;
        QCOMPARE(parseDocumentXml(documentXml(body), variant, document), result);
        QCOMPARE(describe(document), expected);
    }

    void pdfPicturesNeedAKnownId()
    {
        DocxDocument document;
        document.images.insert(QStringLiteral("rId5"), QByteArray("png"));
        const QByteArray body = "<w:p><w:r><w:drawing><a:blip r:embed=\"rId5\"/></w:drawing></w:r>"
                                "<w:r><w:drawing><a:blip r:embed=\"rId9\"/></w:drawing></w:r></w:p>";
        QVERIFY(parseDocumentXml(documentXml(body), DocxReaderVariant::Pdf, document));
        QCOMPARE(describe(document), QStringLiteral("p{ img:rId5}"));
    }

    void billionLaughsStaysBounded()
    {
        QByteArray xml = "<?xml version=\"1.0\"?><!DOCTYPE d [<!ENTITY a \"aaaaaaaaaa\">";
        for (char c = 'b'; c <= 'j'; ++c)
            xml += QByteArray("<!ENTITY ") + c + " \"" + QByteArray(10, '&').replace("&", QByteArray("&") + char(c - 1) + ";") + "\">";
        xml += "]><w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\"><w:body>"
               "<w:p><w:r><w:t>ok</w:t></w:r></w:p><w:p><w:r><w:t>&j;</w:t></w:r></w:p></w:body></w:document>";
        DocxDocument document;
        parseDocumentXml(xml, DocxReaderVariant::Html, document);
        qsizetype total = 0;
        for (const DocxParagraph& p : document.paragraphs)
            for (const DocxRun& r : p.runs)
                total += r.text.size();
        QVERIFY(total < 1'000'000);
        QCOMPARE(document.paragraphs.value(0).runs.value(0).text, QStringLiteral("ok"));
    }
};

QTEST_GUILESS_MAIN(TestDocxBodyReader)
#include "test_docx_body_reader.moc"
