#include "office/docx_body_reader.h"

#include "ooxml/opc_library_session.h"
#include "ooxml/opc_package_reader.h"

#include <QDebug>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace {

constexpr int kMaxGridSpan = 63;
// Tables nested deeper than this add their text to the deepest table kept,
// so that a crafted nesting cannot exhaust the stack of the layout.
constexpr int kMaxTableNesting = 8;
// Laying out a nested table costs about twice as much per level: a
// paragraph at nesting depth d counts 2^(d - 1) against this budget, and
// once it is spent, the text of nested tables goes into the outermost cell.
constexpr long kNestedLayoutBudget = 50000;
// A table cell is laid out whole, at a cost that grows with the square of
// its paragraphs: those beyond this many become lines of the last one.
constexpr qsizetype kMaxCellParagraphs = 1000;
constexpr qsizetype kRunsKeptApart = 256;

const char* tagOf(DocxReaderVariant variant)
{
    switch (variant) {
    case DocxReaderVariant::Html: return "[DocxToHtml]";
    case DocxReaderVariant::Pdf: return "[DocxToPdf]";
    case DocxReaderVariant::Pptx: return "[DocxToPptx]";
    case DocxReaderVariant::Xlsx: return "[DocxToXlsx]";
    }
    return "";
}

// A flag element (w:b, w:i, w:u, w:strike) switches its property on unless
// its value says off.
bool flagValue(const QXmlStreamReader& xml)
{
    // A missing w:val gives an empty value, which counts as on: a bare w:b is bold, one with the
    // value 0 is not. The value none is what w:u uses for no underline.
    const QStringView value = xml.attributes().value(QLatin1String("w:val"));
    return !(value == u"0" || value == u"false" || value == u"off" || value == u"none");
}

// Heading 1 to 9 from a style id such as "Heading2" or "标题3"; -1 when the
// style is no heading style, -2 when it is one without a usable level.
int headingLevelOfStyle(QStringView style)
{
    // Levels are zero-based, so "Heading2" gives 1. Only the last character is read: "Heading" and
    // "Heading10" end in no digit from 1 to 9 and give -2.
    if (!style.startsWith(u"Heading") && !style.startsWith(u"标题"))
        return -1;
    const QChar last = style.isEmpty() ? QChar() : style.back();
    if (last >= u'1' && last <= u'9')
        return last.unicode() - u'1';
    return -2;
}

// Word's own look of a heading level: bold, larger for the upper levels.
DocxParagraphStyle builtInHeadingStyle(int level)
{
    // In half points, so 32 stands for 16 pt. The clamp below keeps the index within the nine
    // entries.
    static constexpr int kHalfPoints[] = {32, 26, 24, 22, 22, 22, 22, 22, 22};
    DocxParagraphStyle style;
    style.run.sizeHalfPoints = kHalfPoints[std::clamp(level, 0, 8)];
    style.run.bold = true;
    style.spacingBefore = level == 0 ? 12 : 6;
    style.spacingAfter = 3;
    return style;
}

// Word nests a text box's paragraphs inside a run of its anchor paragraph,
// and tables inside table cells. The walk keeps stacks for both, so that a
// nested table's paragraphs land once, in the outer cell, and a text box's
// paragraphs follow its anchor paragraph instead of replacing it.
class BodyWalk {
public:
    // The document is held by reference and filled as the walk proceeds, so it must outlive the
    // walk.
    BodyWalk(DocxReaderVariant variant, DocxDocument& document)
        : variant(variant), document(document)
    {
    }

    // False when the reader stopped on an XML error.
    bool run(const QByteArray& bytes)
    {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::StartElement)
                start(xml);
            else if (token == QXmlStreamReader::EndElement)
                end(xml.name());
        }
        if (xml.hasError()) {
            if (variant == DocxReaderVariant::Pdf)
                qWarning().noquote() << "[DocxToPdf] XML parse error:" << xml.errorString();
            else
                qDebug().noquote() << tagOf(variant) << "XML parser warning (non-fatal):" << xml.errorString();
        }
        return !xml.hasError();
    }

private:
    // A run with the number of paragraphs open when it began, which ties it to its own paragraph
    // when a text box opens further ones inside it.
    struct OpenRun {
        DocxRun run;
        size_t paragraphDepth;
    };
    // A table being built with its current row and cell.
    struct TableFrame {
        DocxTable table;
        DocxTableRow row;
        DocxTableCell cell;
        bool inRow = false;
        bool inCell = false;
    };
    // Pdf: what a paragraph itself says and its style id; resolved against
    // the style sheet once its properties have been read.
    struct ParagraphProperties {
        QString styleId;
        DocxParagraphStyle own;
        // Filled at the first run or at the paragraph's end, whichever comes first. A property
        // read after that no longer changes it, which works because a paragraph's properties stand
        // before its runs.
        std::optional<DocxParagraphStyle> resolved;
    };

    bool is(DocxReaderVariant v) const { return variant == v; }
    bool isHtml() const { return is(DocxReaderVariant::Html); }
    bool isPdf() const { return is(DocxReaderVariant::Pdf); }
    // Pdf settles its headings at the paragraph's end instead, in applyParagraphStyle, and Xlsx
    // keeps none.
    bool readsHeadings() const { return isHtml() || is(DocxReaderVariant::Pptx); }

    // The table the current element belongs to: the innermost one for Pdf,
    // which draws nested tables; the outer one for the others, where nested
    // tables only add their text to the outer cell.
    TableFrame* builtTable() { return !frames.empty() && int(frames.size()) == tableDepth ? &frames.back() : nullptr; }
    // Looks at the innermost built table, not at tableDepth, so text from a nested table that has
    // no frame still lands in the cell around it.
    bool inCell() const { return !frames.empty() && frames.back().inCell; }
    bool inParagraph() const { return !paragraphs.empty(); }
    // A run of the innermost paragraph (not the paragraph mark's properties
    // of a text box paragraph inside a run).
    bool inRun() const { return !runs.empty() && runs.back().paragraphDepth == paragraphs.size(); }
    // Call only when inRun() holds; otherwise the stack may be empty or its top may belong to an
    // outer paragraph.
    DocxRun& currentRun() { return runs.back().run; }

    // Word in other languages gives its heading styles ids such as "1" or
    // "a3": the package's styles decide (outline level, then the style's
    // name), and only a style they do not call a heading falls back to the
    // built-in ids.
    int headingLevelOf(const QString& styleId) const
    {
        const int level = document.styles.headingLevel(styleId);
        return level >= 0 ? level : headingLevelOfStyle(styleId);
    }
    DocxParagraph& currentParagraph() { return paragraphs.back(); }

    void start(QXmlStreamReader& xml)
    {
        const QStringView name = xml.name();
        const QXmlStreamAttributes attrs = xml.attributes();
        const auto val = [&] { return attrs.value(QLatin1String("w:val")); };

        // The fallback of alternate content repeats its choice (a text box as
        // VML); revision marks hold the properties before a change.
        if (name == u"Fallback" || name == u"rPrChange" || name == u"pPrChange") {
            xml.skipCurrentElement();
            return;
        }
        // The edges being read belong to a frame that a table, row or cell
        // opened inside them may move.
        if (isTableStructure(name))
            borders = nullptr;
        TableFrame* frame = builtTable();
        if (name == u"tbl") {
            if (++tableDepth == 1 || (isPdf() && tableDepth <= kMaxTableNesting && !nestedBudgetSpent()))
                frames.emplace_back();
        } else if (name == u"tr") {
            if (frame) {
                frame->row = DocxTableRow();
                frame->inRow = true;
            }
        } else if (name == u"tc") {
            if (frame && frame->inRow) {
                frame->cell = DocxTableCell();
                frame->inCell = true;
            }
        } else if (name == u"gridCol") {
            if (frame) {
                bool ok = false;
                const double twips = attrs.value(QLatin1String("w:w")).toDouble(&ok);
                frame->table.columnWidthsPt.append(ok ? twips / 20.0 : 0.0);
            }
        } else if (name == u"gridSpan" || name == u"vMerge") {
            if (frame && frame->inCell && !inParagraph())
                readCellMerge(frame->cell, name, val());
        } else if (name == u"p") {
            paragraphs.emplace_back();
            paragraphProperties.emplace_back();
        } else if (name == u"r") {
            runs.push_back({freshRun(), paragraphs.size()});
        } else if (inRun()) {
            startRunElement(xml, name, attrs);
        } else if (isPdf() && !inParagraph() && frame) {
            startTableProperty(*frame, name, attrs);
        } else if (isPdf() && inParagraph()) {
            startPdfParagraphProperty(name, attrs);
        } else if (inParagraph()) {
            if (name == u"pStyle")
                paragraphProperties.back().styleId = val().toString();
            else if (name == u"numId" || name == u"ilvl")
                readParagraphProperty(name, attrs, paragraphProperties.back().own);
            if (name == u"pStyle" && readsHeadings()) {
                const int level = headingLevelOf(val().toString());
                if (level >= 0)
                    currentParagraph().headingLevel = level;
                else if (level == -1 && isHtml() && val().contains(u"List"))
                    currentParagraph().listItem = true;
            } else if (name == u"outlineLvl" && readsHeadings()) {
                bool ok = false;
                const int level = val().toInt(&ok);
                currentParagraph().headingLevel = ok ? level : 0;
            } else if (name == u"ilvl" && isHtml()) {
                currentParagraph().listItem = true;
            } else if (name == u"jc") {
                currentParagraph().alignment = val().toString();
            }
        }
        if (name == u"graphicData" && isPdf())
            document.graphicUris << attrs.value(QLatin1String("uri")).toString();
        if (name == u"blip" && isPdf() && inRun()) {
            const QString id = attrs.value(QLatin1String("r:embed")).toString();
            if (document.images.contains(id))
                currentRun().imageRelId = id;
        }
    }

    // Word allows 63 columns; a larger span is clamped so that a crafted
    // value cannot blow up the grid.
    static void readCellMerge(DocxTableCell& cell, QStringView name, QStringView value)
    {
        if (name == u"gridSpan") {
            bool ok = false;
            const int span = value.toInt(&ok);
            // A span of 100 becomes 63; 0, a negative or an unreadable one becomes 1, so a cell
            // takes up at least one column.
            cell.gridSpan = ok ? std::clamp(span, 1, kMaxGridSpan) : 1;
        } else {
            // A vMerge without a value continues the cell above; only restart begins a new merged
            // cell.
            cell.verticalMerge = value == u"restart" ? DocxVerticalMerge::Restart : DocxVerticalMerge::Continue;
        }
    }

    // A run starts from what its paragraph's style says about runs.
    DocxRun freshRun()
    {
        DocxRun run;
        if (!isPdf() || paragraphs.empty())
            return run;
        // Unset style values leave the run's defaults in place. The run's own properties are read
        // later and overwrite what is copied here.
        const DocxRunStyle& style = resolvedParagraphStyle().run;
        run.sizeHalfPoints = style.sizeHalfPoints.value_or(run.sizeHalfPoints);
        run.bold = style.bold.value_or(false);
        run.italic = style.italic.value_or(false);
        run.underline = style.underline.value_or(false);
        run.color = style.color;
        if (!style.font.isEmpty())
            run.font = style.font;
        return run;
    }

    // Builds the style in layers, from the style sheet to the paragraph's own properties, and
    // keeps the result for the paragraph's other runs. The reference points into
    // paragraphProperties, so it must not be used after that stack has grown or shrunk.
    const DocxParagraphStyle& resolvedParagraphStyle()
    {
        ParagraphProperties& props = paragraphProperties.back();
        if (!props.resolved) {
            DocxParagraphStyle style = document.styles.paragraphStyle(props.styleId);
            // A heading style the package does not define looks as Word's own.
            if (!document.styles.contains(props.styleId) && headingLevelOfStyle(props.styleId) >= 0)
                style.overlay(builtInHeadingStyle(headingLevelOfStyle(props.styleId)));
            style.overlay(props.own);
            props.resolved = style;
        }
        return *props.resolved;
    }

    // Pdf: the paragraph's own properties, its style and the section ends.
    void startPdfParagraphProperty(QStringView name, const QXmlStreamAttributes& attrs)
    {
        // A sectPr inside a paragraph marks the end of a section. It counts as a page break unless
        // a type element after it says continuous; without a type the flag stays set.
        ParagraphProperties& props = paragraphProperties.back();
        if (name == u"pStyle")
            props.styleId = attrs.value(QLatin1String("w:val")).toString();
        else if (name == u"sectPr")
            sectionEnds = true;
        else if (name == u"type" && sectionEnds)
            sectionEnds = attrs.value(QLatin1String("w:val")) != u"continuous";
        else
            readParagraphProperty(name, attrs, props.own);
    }

    // Pdf: a table's style and frame, a cell's fill and frame.
    void startTableProperty(TableFrame& frame, QStringView name, const QXmlStreamAttributes& attrs)
    {
        if (name == u"tblStyle") {
            // Replaces all the table's borders, so it has to come before tblBorders, whose edges
            // are then written over those of the style.
            frame.table.borders = document.styles.tableBorders(attrs.value(QLatin1String("w:val")).toString());
        } else if (name == u"tblBorders") {
            // Points into the frame on the stack. end() clears it at the closing tag, before
            // another table can be pushed and move the frames in memory.
            borders = &frame.table.borders;
        } else if (name == u"tcBorders") {
            borders = frame.inCell ? &frame.cell.borders : nullptr;
        } else if (name == u"shd") {
            const QStringView fill = attrs.value(QLatin1String("w:fill"));
            // Only a six-character value is taken as a colour: FFCC00 becomes #FFCC00, while auto
            // leaves the cell without a fill.
            if (frame.inCell && fill.size() == 6 && fill != u"auto")
                frame.cell.fill = QLatin1Char('#') + fill.toString();
        } else if (borders) {
            readBorder(name, attrs, *borders);
        }
    }

    void startRunElement(QXmlStreamReader& xml, QStringView name, const QXmlStreamAttributes& attrs)
    {
        DocxRun& r = currentRun();
        const QStringView val = attrs.value(QLatin1String("w:val"));
        if (name == u"b") {
            r.bold = flagValue(xml);
        } else if (name == u"i") {
            r.italic = flagValue(xml);
        } else if (name == u"u") {
            if (isHtml() || isPdf())
                r.underline = flagValue(xml);
        } else if (name == u"strike") {
            if (isHtml())
                r.strike = flagValue(xml);
        } else if (name == u"sz") {
            bool ok = false;
            const int size = val.toInt(&ok);
            if (ok && size > 0)
                r.sizeHalfPoints = std::min(size, kMaxRunHalfPoints);
        } else if (name == u"rFonts") {
            QString font = attrs.value(QLatin1String("w:eastAsia")).toString();
            if (font.isEmpty())
                font = attrs.value(QLatin1String("w:ascii")).toString();
            if (!font.isEmpty())
                r.font = font;
        } else if (name == u"color") {
            if (!val.isEmpty() && val != u"auto")
                r.color = isPdf() ? QLatin1Char('#') + val.toString() : val.toString();
        } else if (name == u"highlight") {
            if (isHtml())
                r.highlight = val.toString();
        } else if (name == u"t") {
            r.text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (name == u"extent" && isPdf()) {
            // A drawing's size in EMU (12700 to the point).
            r.imageWidthPt = std::clamp(attrs.value(QLatin1String("cx")).toDouble() / 12700.0, 0.0, 20000.0);
            r.imageHeightPt = std::clamp(attrs.value(QLatin1String("cy")).toDouble() / 12700.0, 0.0, 20000.0);
        } else if (name == u"tab") {
            r.text += QLatin1Char('\t');
        } else if (name == u"br" || name == u"cr") {
            // The PDF engine starts a new page at a page break.
            const bool pageBreak = isPdf() && attrs.value(QLatin1String("w:type")) == u"page";
            r.text += pageBreak ? QLatin1Char('\f') : QLatin1Char('\n');
        }
    }

    void end(QStringView name)
    {
        if (name == u"tblBorders" || name == u"tcBorders" || isTableStructure(name))
            borders = nullptr;
        if (name == u"r") {
            if (!runs.empty()) {
                OpenRun open = std::move(runs.back());
                runs.pop_back();
                const bool keep = !open.run.text.isEmpty() || (isPdf() && !open.run.imageRelId.isEmpty());
                if (keep && inParagraph() && open.paragraphDepth == paragraphs.size())
                    appendRun(currentParagraph(), std::move(open.run));
            }
        } else if (name == u"p") {
            if (!paragraphs.empty())
                endParagraph();
        } else if (name == u"tc") {
            if (TableFrame* frame = builtTable(); frame && frame->inCell) {
                frame->row.cells.append(std::move(frame->cell));
                frame->inCell = false;
            }
        } else if (name == u"tr") {
            if (TableFrame* frame = builtTable(); frame && frame->inRow) {
                frame->table.rows.append(std::move(frame->row));
                frame->inRow = false;
            }
        } else if (name == u"tbl") {
            if (builtTable())
                endTable();
            if (tableDepth > 0)
                --tableDepth;
        }
    }

    // Past its first runs, a paragraph's run that looks as the one before it
    // only lengthens that run: a paragraph of a million alike runs holds a
    // few hundred.
    static void appendRun(DocxParagraph& paragraph, DocxRun&& run)
    {
        if (paragraph.runs.size() >= kRunsKeptApart && sameLook(paragraph.runs.back(), run)) {
            paragraph.runs.back().text += run.text;
            return;
        }
        paragraph.runs.append(std::move(run));
    }

    // A paragraph that goes on as a new line of the paragraph before it.
    static void foldInto(DocxParagraph& into, DocxParagraph&& paragraph)
    {
        if (paragraph.runs.isEmpty())
            return;
        DocxRun lineBreak = paragraph.runs.front();
        lineBreak.imageRelId.clear();
        lineBreak.text = QStringLiteral("\n");
        appendRun(into, std::move(lineBreak));
        for (DocxRun& run : paragraph.runs)
            appendRun(into, std::move(run));
    }

    static bool sameLook(const DocxRun& a, const DocxRun& b)
    {
        return a.imageRelId.isEmpty() && b.imageRelId.isEmpty() && a.bold == b.bold && a.italic == b.italic
               && a.underline == b.underline && a.strike == b.strike && a.sizeHalfPoints == b.sizeHalfPoints
               && a.font == b.font && a.color == b.color && a.highlight == b.highlight;
    }

    void endTable()
    {
        // The frame is popped first, so that the top of the stack is then the table around this
        // one. A nested table goes into the outer table's open cell; if that has none, the table
        // is dropped.
        DocxTable table = std::move(frames.back().table);
        frames.pop_back();
        if (frames.empty()) {
            document.tables.append(std::move(table));
            document.items.append({DocxBodyItemKind::Table, int(document.tables.size() - 1)});
        } else if (frames.back().inCell) {
            DocxTableCell& cell = frames.back().cell;
            cell.tables.push_back(std::move(table));
            cell.items.append({DocxBodyItemKind::Table, int(cell.tables.size() - 1)});
        }
    }

    void endParagraph()
    {
        DocxParagraph paragraph = std::move(paragraphs.back());
        if (isPdf())
            applyParagraphStyle(paragraph);
        else
            applyListNumbering(paragraph);
        paragraphs.pop_back();
        paragraphProperties.pop_back();
        if (!paragraphs.empty()) {
            // A text box paragraph: stored after its anchor paragraph.
            textBoxParagraphs.push_back(std::move(paragraph));
            return;
        }
        store(std::move(paragraph));
        for (DocxParagraph& boxed : textBoxParagraphs)
            store(std::move(boxed));
        textBoxParagraphs.clear();
    }

    // Pdf: the paragraph takes its resolved style: spacing, alignment,
    // heading level, indents and its list label.
    void applyParagraphStyle(DocxParagraph& paragraph)
    {
        const DocxParagraphStyle& style = resolvedParagraphStyle();
        const QString& styleId = paragraphProperties.back().styleId;
        paragraph.styleId = styleId;
        paragraph.alignment = style.alignment.value_or(QString());
        paragraph.spacingBefore = style.spacingBefore.value_or(0);
        paragraph.spacingAfter = style.spacingAfter.value_or(0);
        paragraph.lineSpacing = style.lineSpacing.value_or(1);
        paragraph.contextualSpacing = style.contextualSpacing.value_or(false);
        paragraph.pageBreakBefore = style.pageBreakBefore.value_or(false) || pageBreakPending;
        pageBreakPending = false;
        int heading = headingLevelOf(styleId);
        if (const std::optional<int> outline = paragraphProperties.back().own.outlineLevel)
            heading = *outline;
        paragraph.headingLevel = heading >= 0 && heading <= 8 ? heading : -1;
        const DocxParagraphStyle& own = paragraphProperties.back().own;
        const int numId = style.numId.value_or(0);
        const int level = std::clamp(style.listLevel.value_or(0), 0, DocxNumbering::kLevels - 1);
        const DocxListLevel* list = document.numbering.level(numId, level);
        if (list)
            takeListItem(paragraph, numId, level);
        // The paragraph's own indents win over its list's, the list's over
        // its style's.
        const auto indent = [&](std::optional<double> DocxParagraphStyle::*field, std::optional<double> listValue) {
            if ((own.*field))
                return *(own.*field);
            if (listValue)
                return *listValue;
            return (style.*field).value_or(0.0);
        };
        paragraph.indentLeft = indent(&DocxParagraphStyle::indentLeft, list ? list->indentLeft : std::nullopt);
        paragraph.firstLineIndent =
            indent(&DocxParagraphStyle::firstLineIndent, list ? list->firstLineIndent : std::nullopt);
        if (sectionEnds) {
            // A section that ends here lets the next one begin on a new page.
            pageBreakPending = true;
            sectionEnds = false;
        }
    }

    void takeListItem(DocxParagraph& paragraph, int numId, int level)
    {
        const DocxNumbering::Item item = document.numbering.next(numId, level);
        paragraph.listLabel = item.label;
        paragraph.listLevel = level;
        paragraph.listNumId = numId;
        paragraph.listNumber = item.number;
        paragraph.listOrdered = item.ordered;
        paragraph.listFormat = item.format;
    }

    // Html, Pptx, Xlsx: the paragraph's list (its own numbering, else its
    // style's) and its number; a heading keeps to being a heading in HTML.
    // Pptx and Xlsx keep the number text in front of the item's text.
    void applyListNumbering(DocxParagraph& paragraph)
    {
        const ParagraphProperties& props = paragraphProperties.back();
        DocxParagraphStyle style = document.styles.paragraphStyle(props.styleId);
        style.overlay(props.own);
        const int numId = style.numId.value_or(0);
        const int level = std::clamp(style.listLevel.value_or(0), 0, DocxNumbering::kLevels - 1);
        if (!document.numbering.level(numId, level))
            return;
        takeListItem(paragraph, numId, level);
        if (isHtml() && paragraph.headingLevel < 0)
            paragraph.listItem = true;
        const bool keepsNumberText = is(DocxReaderVariant::Pptx) || is(DocxReaderVariant::Xlsx);
        if (keepsNumberText && paragraph.listOrdered && !paragraph.listLabel.isEmpty() && !paragraph.runs.isEmpty()) {
            DocxRun number = paragraph.runs.first();
            number.text = paragraph.listLabel + QLatin1Char(' ');
            paragraph.runs.prepend(number);
        }
    }

    void store(DocxParagraph&& paragraph)
    {
        if (tableDepth == 0) {
            document.paragraphs.append(std::move(paragraph));
            document.items.append({DocxBodyItemKind::Paragraph, int(document.paragraphs.size() - 1)});
        } else if (inCell()) {
            if (frames.size() > 1)
                nestedLayoutCost += 1L << std::min<size_t>(frames.size() - 1, 20);
            DocxTableCell& cell = nestedBudgetSpent() ? frames.front().cell : frames.back().cell;
            if (isPdf() && cell.paragraphs.size() >= kMaxCellParagraphs) {
                foldInto(cell.paragraphs.back(), std::move(paragraph));
                return;
            }
            cell.paragraphs.append(std::move(paragraph));
            if (isPdf())
                cell.items.append({DocxBodyItemKind::Paragraph, int(cell.paragraphs.size() - 1)});
        }
    }

    static bool isTableStructure(QStringView name) { return name == u"tbl" || name == u"tr" || name == u"tc"; }

    bool nestedBudgetSpent() const { return nestedLayoutCost > kNestedLayoutBudget; }

    const DocxReaderVariant variant;
    DocxDocument& document;
    int tableDepth = 0;
    long nestedLayoutCost = 0;
    std::vector<TableFrame> frames;
    DocxBorders* borders = nullptr; // the frame whose edges are being read
    // Set while a paragraph's properties are read and turned into pageBreakPending at its end,
    // which then waits for the next paragraph to end.
    bool sectionEnds = false;
    bool pageBreakPending = false;
    // The innermost paragraph is last; more than one is open only inside a text box.
    std::vector<DocxParagraph> paragraphs;
    std::vector<ParagraphProperties> paragraphProperties;
    std::vector<OpenRun> runs;
    // Finished text box paragraphs, held until their outermost paragraph has been stored.
    std::vector<DocxParagraph> textBoxParagraphs;
};

// Fills document.images by relation id, the key by which a blip names its picture. The ids and
// targets are collected first and the parts read afterwards.
void loadPictures(opcContainer* container, DocxDocument& document)
{
    QMap<QString, QString> targets;
    if (opcPart part = opcPartFind(container, "word/document.xml", nullptr, 0)) {
        for (opcRelation rel = opcRelationFirst(container, part); rel != OPC_RELATION_INVALID;
             rel = opcRelationNext(container, part, rel)) {
            const char* prefix = nullptr;
            int32_t number = -1;
            const char* type = nullptr;
            const char* target = opcRelationGetInternalTarget(container, part, rel);
            // Relations with no target inside the package, no type or a type that does not mention
            // an image are passed over.
            if (!opcRelationGetInformation(container, part, rel, &prefix, &number, &type) || !target || !type
                || !QByteArray(type).contains("image"))
                continue;
            QString id = prefix ? QString::fromUtf8(prefix) : QString();
            // The library splits an id into prefix and number, so rId and 7 are joined again to
            // rId7, as r:embed spells it. The number -1 means there was none.
            if (number != -1)
                id += QString::number(number);
            targets.insert(id, QString::fromUtf8(target));
            qDebug().noquote() << "[DocxToPdf] Found image relation:" << id << "->" << target;
        }
    }
    qDebug().noquote() << "[DocxToPdf] Found" << targets.size() << "image relationships";
    for (auto it = targets.constBegin(); it != targets.constEnd(); ++it) {
        const QByteArray bytes = readDocxPart(container, it.value());
        // An unreadable picture gets no entry, and the walk then leaves its run without a picture.
        if (bytes.isEmpty())
            continue;
        document.images.insert(it.key(), bytes);
        qDebug().noquote() << "[DocxToPdf] Loaded image:" << it.key() << "->" << it.value();
    }
}

// Only Pdf reports the failure as a warning; for the others it is a debug line.
void logOpenFailure(DocxReaderVariant variant, const QString& path, const QString& error)
{
    switch (variant) {
    case DocxReaderVariant::Xlsx:
        qDebug().noquote() << "[DocxToXlsx] FAIL:" << error << "for:" << path;
        break;
    case DocxReaderVariant::Pdf:
        qWarning().noquote() << "[DocxToPdf]" << error << path;
        break;
    default:
        qDebug().noquote() << tagOf(variant) << "FAIL:" << error;
    }
}

} // namespace

QByteArray readDocxPart(opcContainer* container, const QString& partName)
{
    qDebug().noquote() << "[DocxToPdf] Reading part:" << partName;
    QString name = partName;
    // Targets may start with a slash, while the lookup uses names without one: /word/media/a.png
    // is looked up as word/media/a.png.
    if (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    const QByteArray utf8 = name.toUtf8();
    // A missing part, a stream that will not open and a part without content all return an empty
    // array, so callers can only test for emptiness.
    if (!opcPartFind(container, utf8.constData(), nullptr, 0)) {
        qDebug().noquote() << "[DocxToPdf] Part not found:" << name;
        return {};
    }
    opcContainerInputStream* stream = opcContainerOpenInputStream(container, utf8.constData());
    if (!stream) {
        qDebug().noquote() << "[DocxToPdf] Failed to open stream for part:" << name;
        return {};
    }
    QByteArray bytes;
    char buffer[4096];
    // A read of 0 bytes ends the loop; the stream is then closed on the one path that opened it.
    while (const uint32_t n = opcContainerReadInputStream(stream, reinterpret_cast<uint8_t*>(buffer), sizeof buffer))
        bytes.append(buffer, qsizetype(n));
    opcContainerCloseInputStream(stream);
    qDebug().noquote() << "[DocxToPdf] Read" << bytes.size() << "bytes from part:" << name;
    return bytes;
}

bool parseDocumentXml(const QByteArray& xml, DocxReaderVariant variant, DocxDocument& document)
{
    const bool wellFormed = BodyWalk(variant, document).run(xml);
    if (variant == DocxReaderVariant::Xlsx)
        qDebug().noquote() << "[DocxToXlsx] Parsed elements:" << document.items.size()
                           << "paragraphs:" << document.paragraphs.size() << "tables:" << document.tables.size();
    // A PDF of a body that holds nothing is a faithful empty page, but not
    // when the body could not be read at all.
    if (variant == DocxReaderVariant::Pdf)
        return wellFormed || !document.items.isEmpty();
    return !document.items.isEmpty();
}

bool parseDocx(const QString& path, DocxReaderVariant variant, DocxDocument& document)
{
    const bool isPdf = variant == DocxReaderVariant::Pdf;
    if (!isPdf)
        qDebug().noquote() << tagOf(variant) << "parseDocx called for:" << path;
    const OpcLibrarySession library;
    if (!library.ok()) {
        if (variant == DocxReaderVariant::Xlsx)
            qDebug().noquote() << "[DocxToXlsx] FAIL: opcInitLibrary failed";
        else if (isPdf)
            qWarning().noquote() << "[DocxToPdf] Failed to init libooxml";
        return false;
    }
    OpcPackageReader reader;
    QString error;
    if (!reader.open(path, &error)) {
        logOpenFailure(variant, path, error);
        return false;
    }
    if (variant == DocxReaderVariant::Xlsx)
        qDebug().noquote() << "[DocxToXlsx] OPC container opened successfully";
    else if (isPdf)
        qDebug().noquote() << "[DocxToPdf] Opened OPC container:" << path;

    if (isPdf)
        loadPictures(reader.container, document);
    // The Excel variant keeps no headings, but lists may come from styles.
    document.styles = DocxStyleSheet::parse(readPart(reader.container, QStringLiteral("word/styles.xml")));
    document.numbering = DocxNumbering::parse(readPart(reader.container, QStringLiteral("word/numbering.xml")));
    const QString body = QStringLiteral("word/document.xml");
    const QByteArray bytes = isPdf ? readDocxPart(reader.container, body) : readPart(reader.container, body);
    if (variant == DocxReaderVariant::Xlsx)
        qDebug().noquote() << "[DocxToXlsx] word/document.xml size:" << bytes.size();
    if (bytes.isEmpty()) {
        if (isPdf)
            qWarning().noquote() << "[DocxToPdf] Failed to read document.xml";
        return false;
    }
    const bool parsed = parseDocumentXml(bytes, variant, document);
    reader.close();
    if (variant == DocxReaderVariant::Xlsx)
        qDebug().noquote() << "[DocxToXlsx] parseDocumentXml result:" << parsed << "elements:"
                           << document.items.size() << "paragraphs:" << document.paragraphs.size()
                           << "tables:" << document.tables.size();
    else if (isPdf)
        qDebug().noquote() << "[DocxToPdf] Parsed document:" << document.items.size() << "elements";
    return parsed;
}
