// Pages: size, rotation and crop box, page objects with nesting, path
// segments and bounds, rendering.

#include "platform/fpdf/fpdf.h"
#include "support/pdf_fixtures.h"

#include <QJsonArray>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Checks how the PDF layer reports and draws pages, using small documents built from JSON
// descriptions. A test describes a page, opens it through a holder that owns the handles, and
// compares object types, bounds, matrices, path segments or pixels with values worked out by hand
// from the content stream. The expected coordinates are in PDF orientation, with y growing upward,
// while bitmap rows run downward, so pixel checks flip y. The library is set up once before the
// tests and shut down after them.
const QString kImageRgb2x2 = QString::fromLatin1("\xff\x00\x00\x00\xff\x00\x00\x00\xff\xff\xff\xff", 12);

// Keeps the source bytes next to the handles opened from them. The destructor body runs before the
// members are destroyed, so the buffer is still there while the document is being closed.
struct Opened {
    QByteArray bytes;
    FPDF_DOCUMENT document = nullptr;
    FPDF_PAGE page = nullptr;
    ~Opened()
    {
        // The page is closed before the document it was loaded from. Either handle may be null
        // after a failed open.
        if (page)
            FPDF_ClosePage(page);
        if (document)
            FPDF_CloseDocument(document);
    }
};

// The holder itself is never null, even when loading fails. A null document leaves the page null
// too, so tests need to check only o->page before using it.
std::unique_ptr<Opened> open(const QJsonObject& description)
{
    auto o = std::make_unique<Opened>();
    o->bytes = PdfFixtures::bytes(description);
    o->document = FPDF_LoadMemDocument(o->bytes.constData(), int(o->bytes.size()), nullptr);
    if (o->document)
        o->page = FPDF_LoadPage(o->document, 0);
    return o;
}

// Describes a single page of 612 x 792 points. The objects map holds the indirect objects that the
// resources refer to as @name.
QJsonObject pageDescription(const QString& content, const QString& resources, const QJsonObject& objects = {},
                     const QJsonObject& extra = {})
{
    QJsonObject page{{"width", 612}, {"height", 792}, {"resources", resources}, {"content", content}};
    // Copied after the defaults, so an entry in extra replaces a default with the same key, while
    // a new key such as rotate is simply added.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        page[it.key()] = it.value();
    return QJsonObject{{"objects", objects}, {"pages", QJsonArray{page}}};
}

QJsonObject imageObject()
{
    // Length 12 is 2 x 2 pixels times 3 components of one byte each. It has to match the count
    // passed with kImageRgb2x2, which is given explicitly because the zero bytes would otherwise
    // end the literal early.
    return QJsonObject{{"dict", "<< /Type /XObject /Subtype /Image /Width 2 /Height 2 /ColorSpace /DeviceRGB "
                                "/BitsPerComponent 8 /Length 12 >>"},
                       {"stream", kImageRgb2x2}};
}

// Stores PDF bounds in a QRectF without flipping y: top() holds the lower edge and bottom() the
// upper one. A box from (10, 10) to (110, 60) gives top() 10 and bottom() 60. A failed lookup
// gives a null rectangle.
QRectF bounds(FPDF_PAGEOBJECT object)
{
    float l = 0, b = 0, r = 0, t = 0;
    if (!FPDFPageObj_GetBounds(object, &l, &b, &r, &t))
        return {};
    return QRectF(QPointF(l, b), QPointF(r, t));
}

// The limit is inclusive, and a NaN on either side compares false, so it fails the check instead
// of slipping through.
bool near(double a, double b, double tolerance = 0.01)
{
    return std::fabs(a - b) <= tolerance;
}

// A macro and not a function, so that a failing QVERIFY2 returns from the test itself and reports
// the test's own line. The actual value is evaluated once, and the do/while lets the macro stand
// as one statement. Arguments follow bounds(): left, lower, right, upper.
#define VERIFY_RECT(actual, l, b, r, t)                                                                     \
    do {                                                                                                  \
        const QRectF _r = (actual);                                                                       \
        QVERIFY2(near(_r.left(), l) && near(_r.top(), b) && near(_r.right(), r) && near(_r.bottom(), t), \
                 qPrintable(QString("got %1 %2 %3 %4").arg(_r.left()).arg(_r.top()).arg(_r.right()).arg(_r.bottom()))); \
    } while (0)

// Collects the types in index order, so one comparison checks both the kinds of objects and their
// sequence.
QList<int> types(const std::function<FPDF_PAGEOBJECT(int)>& get, int count)
{
    QList<int> out;
    for (int i = 0; i < count; ++i)
        out << FPDFPageObj_GetType(get(i));
    return out;
}

struct Segment {
    int type;
    float x, y;
    bool close;
    // Coordinates go through near() because they are floats that have passed through matrices;
    // type and close flag must match exactly.
    bool operator==(const Segment& o) const
    {
        return type == o.type && near(x, o.x) && near(y, o.y) && close == o.close;
    }
};

// Reads the whole path into plain values, turning the integer close flag into a bool so that lists
// can be compared with literals.
QList<Segment> segments(FPDF_PAGEOBJECT path)
{
    QList<Segment> out;
    const int n = FPDFPath_CountSegments(path);
    for (int i = 0; i < n; ++i) {
        FPDF_PATHSEGMENT s = FPDFPath_GetPathSegment(path, i);
        float x = 0, y = 0;
        FPDFPathSegment_GetPoint(s, &x, &y);
        out.append({FPDFPathSegment_GetType(s), x, y, FPDFPathSegment_GetClose(s) != 0});
    }
    return out;
}

// Rows are stride bytes apart, which may be more than width * 4. The bytes lie as B, G, R, A while
// QColor takes R, G, B, A, hence the order 2, 1, 0, 3: bytes 0 0 255 255 read as opaque red.
QColor pixel(FPDF_BITMAP bitmap, int x, int y)
{
    const auto* p = static_cast<const uchar*>(FPDFBitmap_GetBuffer(bitmap)) + y * FPDFBitmap_GetStride(bitmap) + x * 4;
    return QColor(p[2], p[1], p[0], p[3]);
}

} // namespace

// Gives QCOMPARE a readable form of a segment; type 0 at (10, 10) with the close flag prints as
// "{0 10,10 close}". Qt Test releases the string with delete[], which is why it comes from
// qstrdup.
char* toString(const Segment& s)
{
    return qstrdup(qPrintable(QString("{%1 %2,%3%4}").arg(s.type).arg(s.x).arg(s.y).arg(s.close ? " close" : "")));
}

class TestFpdfPage : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { FPDF_InitLibrary(); }
    void cleanupTestCase() { FPDF_DestroyLibrary(); }

    // Puts one of each object kind on a page, with a form inside a form, and checks the order of
    // objects, the space their bounds are given in and the answers for bad indexes.
    void objectTreeWithNestedForms()
    {
        const QString resources =
            "<< /Font << /F1 << /Type /Font /Subtype /Type1 /BaseFont /Helvetica >> >> "
            "/XObject << /Im1 @im /Fm1 @fm1 >> "
            "/Shading << /Sh1 << /ShadingType 2 /ColorSpace /DeviceRGB /Coords [0 0 100 0] "
            "/Function << /FunctionType 2 /Domain [0 1] /C0 [1 0 0] /C1 [0 0 1] /N 1 >> >> >> >>";
        const QString content = "BT /F1 12 Tf 72 700 Td (Hi) Tj ( there) Tj ET "
                                "0 0 1 rg 10 10 100 50 re f "
                                "q 40 0 0 30 50 50 cm /Im1 Do Q "
                                "q 20 0 0 20 300 300 cm BI /W 2 /H 2 /CS /RGB /BPC 8 ID " + kImageRgb2x2 + " EI Q "
                                "q 1 0 0 1 5 5 cm /Fm1 Do Q "
                                "q 10 400 100 50 re W n /Sh1 sh Q";
        QJsonObject objects{
            {"im", imageObject()},
            {"fm1", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 50 50] "
                                         "/Matrix [1 0 0 1 100 200] /Resources << /XObject << /Fm2 @fm2 >> >> >>"},
                                {"stream", "0 0 m 50 50 l S /Fm2 Do"}}},
            {"fm2", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] /Matrix [2 0 0 2 0 0] "
                                         "/Resources << /XObject << /Im1 @im >> >> >>"},
                                {"stream", "q 10 0 0 10 0 0 cm /Im1 Do Q"}}},
        };
        auto o = open(pageDescription(content, resources, objects));
        QVERIFY(o->page);
        const int count = FPDFPage_CountObjects(o->page);
        // Objects come in painting order. Each Tj is a text object of its own, the inline image
        // counts like the image XObject, and the clipping path before sh adds no entry, which
        // makes seven.
        QCOMPARE(types([&](int i) { return FPDFPage_GetObject(o->page, i); }, count),
                 (QList<int>{FPDF_PAGEOBJ_TEXT, FPDF_PAGEOBJ_TEXT, FPDF_PAGEOBJ_PATH, FPDF_PAGEOBJ_IMAGE,
                             FPDF_PAGEOBJ_IMAGE, FPDF_PAGEOBJ_FORM, FPDF_PAGEOBJ_SHADING}));
        VERIFY_RECT(bounds(FPDFPage_GetObject(o->page, 2)), 10, 10, 110, 60);
        VERIFY_RECT(bounds(FPDFPage_GetObject(o->page, 3)), 50, 50, 90, 80);
        VERIFY_RECT(bounds(FPDFPage_GetObject(o->page, 4)), 300, 300, 320, 320);
        // The sh operator paints the current clip, so the bounds are the clip rectangle: 10 + 100
        // = 110 and 400 + 50 = 450.
        VERIFY_RECT(bounds(FPDFPage_GetObject(o->page, 6)), 10, 400, 110, 450);

        FPDF_PAGEOBJECT form = FPDFPage_GetObject(o->page, 5);
        FS_MATRIX m;
        QVERIFY(FPDFPageObj_GetMatrix(form, &m));
        // The form's /Matrix is combined with the cm in force at Do: (100, 200) moved by (5, 5)
        // gives (105, 205).
        QCOMPARE(QList<float>({m.a, m.b, m.c, m.d, m.e, m.f}), QList<float>({1, 0, 0, 1, 105, 205}));
        // The 50 x 50 /BBox placed by that matrix: 105 + 50 = 155 and 205 + 50 = 255.
        VERIFY_RECT(bounds(form), 105, 205, 155, 255);
        QCOMPARE(FPDFFormObj_CountObjects(form), 2);
        FPDF_PAGEOBJECT line = FPDFFormObj_GetObject(form, 0);
        QCOMPARE(FPDFPageObj_GetType(line), FPDF_PAGEOBJ_PATH);
        // The default line width of 1 adds 0.5 on every side of the diagonal from (0, 0) to (50,
        // 50).
        VERIFY_RECT(bounds(line), -0.5, -0.5, 50.5, 50.5); // the form's own space
        FPDF_PAGEOBJECT inner = FPDFFormObj_GetObject(form, 1);
        QCOMPARE(FPDFPageObj_GetType(inner), FPDF_PAGEOBJ_FORM);
        QVERIFY(FPDFPageObj_GetMatrix(inner, &m));
        // No cm precedes Fm2, so only its own /Matrix shows, and the outer form's offset is not
        // mixed in.
        QCOMPARE(QList<float>({m.a, m.d, m.e, m.f}), QList<float>({2, 2, 0, 0}));
        QCOMPARE(FPDFFormObj_CountObjects(inner), 1);
        FPDF_PAGEOBJECT image = FPDFFormObj_GetObject(inner, 0);
        QCOMPARE(FPDFPageObj_GetType(image), FPDF_PAGEOBJ_IMAGE);
        // The image is 10 units wide in the inner form's space. The scale of 2 belongs to that
        // form's matrix, so a caller who wants page coordinates has to multiply the matrices on
        // the way up.
        VERIFY_RECT(bounds(image), 0, 0, 10, 10);
        // An index equal to the count gives null, for forms and pages alike.
        QVERIFY(!FPDFFormObj_GetObject(inner, 1));
        QVERIFY(!FPDFPage_GetObject(o->page, count));
        // An object that is not a form answers -1, which keeps it apart from a form with no
        // content.
        QCOMPARE(FPDFFormObj_CountObjects(image), -1);
    }

    // One form draws itself and a second form, which draws the first again. A form already open
    // further up is left out, so the tree stays finite while the other content of both forms is
    // kept.
    void formsThatDrawThemselvesEnd()
    {
        QJsonObject objects{
            {"loop", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] "
                                          "/Resources << /XObject << /Me @loop /Other @other >> >> >>"},
                                 {"stream", "0 0 5 5 re f /Me Do /Other Do"}}},
            {"other", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] "
                                           "/Resources << /XObject << /Back @loop >> >> >>"},
                                  {"stream", "/Back Do 1 1 2 2 re f"}}},
        };
        auto o = open(pageDescription("/Fm Do", "<< /XObject << /Fm @loop >> >>", objects));
        QVERIFY(o->page);
        QCOMPARE(FPDFPage_CountObjects(o->page), 1);
        FPDF_PAGEOBJECT loop = FPDFPage_GetObject(o->page, 0);
        // The rectangle and Other remain; the direct self-reference Me is dropped.
        QCOMPARE(FPDFFormObj_CountObjects(loop), 2);
        FPDF_PAGEOBJECT other = FPDFFormObj_GetObject(loop, 1);
        QCOMPARE(FPDFPageObj_GetType(other), FPDF_PAGEOBJ_FORM);
        // Back would re-enter the first form and is dropped, yet the rectangle drawn after it
        // still appears.
        QCOMPARE(FPDFFormObj_CountObjects(other), 1);
        QCOMPARE(FPDFPageObj_GetType(FPDFFormObj_GetObject(other, 0)), FPDF_PAGEOBJ_PATH);
    }

    // Builds a chain of 60 different forms, so this is not a cycle: the walk must be stopped by a
    // depth limit.
    void deepFormNestingIsCut()
    {
        QJsonObject objects;
        const int depth = 60;
        for (int i = 0; i < depth; ++i) {
            // Form i refers to form i + 1; the last one, f59, has no resources and draws only its
            // rectangle.
            const QString next = i + 1 < depth ? QString("/Resources << /XObject << /N @f%1 >> >> ").arg(i + 1) : "";
            objects[QString("f%1").arg(i)] = QJsonObject{
                {"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 10 10] " + next + ">>"},
                {"stream", i + 1 < depth ? "0 0 1 1 re f /N Do" : "0 0 1 1 re f"}};
        }
        auto o = open(pageDescription("/N Do", "<< /XObject << /N @f0 >> >>", objects));
        QVERIFY(o->page);
        int levels = 0;
        FPDF_PAGEOBJECT form = FPDFPage_GetObject(o->page, 0);
        while (form && FPDFPageObj_GetType(form) == FPDF_PAGEOBJ_FORM) {
            ++levels;
            // Index 0 is the rectangle and index 1 the next form. Where nesting is cut there is no
            // index 1, so the null result ends the loop.
            form = FPDFFormObj_GetObject(form, 1);
        }
        // Accepts any limit from 16 to 59 levels, leaving the exact number to the layer.
        QVERIFY2(levels >= 16 && levels < depth, qPrintable(QString::number(levels)));
        // Text extraction has to cope with the same nesting.
        FPDF_TEXTPAGE text = FPDFText_LoadPage(o->page);
        QVERIFY(text);
        FPDFText_ClosePage(text);
    }

    // Segment coordinates include every cm inside the container but not the container's own
    // placement, so they are page coordinates for page objects and form coordinates for objects in
    // a form.
    void pathSegmentsInTheParentsSpace()
    {
        QJsonObject objects{
            {"fm", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] /Matrix [1 0 0 1 100 0] >>"},
                               {"stream", "q 1 0 0 1 5 5 cm 0 0 m 10 0 l S Q"}}}};
        const QString content = "q 2 0 0 2 10 20 cm 0.5 w 0 0 m 100 0 l S Q "
                                "10 10 30 40 re f "
                                "0 0 m 10 20 30 40 50 60 c h S "
                                "5 5 m 6 6 l W n "
                                "/Fm Do";
        auto o = open(pageDescription(content, "<< /XObject << /Fm @fm >> >>", objects));
        QVERIFY(o->page);
        QCOMPARE(FPDFPage_CountObjects(o->page), 4); // the clip-only path is no object

        FPDF_PAGEOBJECT rule = FPDFPage_GetObject(o->page, 0);
        // The matrix maps x to 2x + 10 and y to 2y + 20, so (100, 0) becomes (210, 20).
        QCOMPARE(segments(rule), (QList<Segment>{{FPDF_SEGMENT_MOVETO, 10, 20, false},
                                                 {FPDF_SEGMENT_LINETO, 210, 20, false}}));
        // Half the scaled line width on each side: 1 pt thick, not the miter limit.
        VERIFY_RECT(bounds(rule), 9.5, 19.5, 210.5, 20.5);

        FPDF_PAGEOBJECT box = FPDFPage_GetObject(o->page, 1);
        // The re operator yields a move, three lines and a line back to the start, which carries
        // the close flag: five segments for four corners.
        QCOMPARE(segments(box), (QList<Segment>{{FPDF_SEGMENT_MOVETO, 10, 10, false},
                                                {FPDF_SEGMENT_LINETO, 40, 10, false},
                                                {FPDF_SEGMENT_LINETO, 40, 50, false},
                                                {FPDF_SEGMENT_LINETO, 10, 50, false},
                                                {FPDF_SEGMENT_LINETO, 10, 10, true}}));
        VERIFY_RECT(bounds(box), 10, 10, 40, 50);

        FPDF_PAGEOBJECT curve = FPDFPage_GetObject(o->page, 2);
        // One c operator gives three segments, two control points and the end point. Here h only
        // marks the last of them as closed and adds no line back to (0, 0).
        QCOMPARE(segments(curve), (QList<Segment>{{FPDF_SEGMENT_MOVETO, 0, 0, false},
                                                  {FPDF_SEGMENT_BEZIERTO, 10, 20, false},
                                                  {FPDF_SEGMENT_BEZIERTO, 30, 40, false},
                                                  {FPDF_SEGMENT_BEZIERTO, 50, 60, true}}));

        FPDF_PAGEOBJECT form = FPDFPage_GetObject(o->page, 3);
        FPDF_PAGEOBJECT inner = FPDFFormObj_GetObject(form, 0);
        // The cm offset of 5 is applied, but the form's /Matrix offset of 100 is not; otherwise x
        // would start at 105.
        QCOMPARE(segments(inner), (QList<Segment>{{FPDF_SEGMENT_MOVETO, 5, 5, false},
                                                  {FPDF_SEGMENT_LINETO, 15, 5, false}}));
        QVERIFY(!FPDFPath_GetPathSegment(inner, 2));
        // A null segment is accepted, so the result of an out-of-range lookup can be queried
        // without a check.
        QCOMPARE(FPDFPathSegment_GetType(nullptr), FPDF_SEGMENT_UNKNOWN);
    }

    // The visible area is the crop box cut to the media box. In the row that reaches beyond it, x
    // runs from -50 to 300 and is cut to 0..300, and y from -50 to 900 is cut to 0..792. A quarter
    // turn swaps width and height after the crop.
    void pageSizeFromTheVisibleArea_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<float>("width");
        QTest::addColumn<float>("height");
        QTest::newRow("media box") << QJsonObject{} << 612.0f << 792.0f;
        QTest::newRow("crop box") << QJsonObject{{"cropbox", QJsonArray{100, 100, 400, 500}}} << 300.0f << 400.0f;
        QTest::newRow("crop box beyond the media box")
            << QJsonObject{{"cropbox", QJsonArray{-50, -50, 300, 900}}} << 300.0f << 792.0f;
        QTest::newRow("rotated") << QJsonObject{{"rotate", 90}} << 792.0f << 612.0f;
        QTest::newRow("rotated 270 with crop box")
            << QJsonObject{{"rotate", 270}, {"cropbox", QJsonArray{100, 100, 400, 500}}} << 400.0f << 300.0f;
        QTest::newRow("empty media box falls back to Letter")
            << QJsonObject{{"mediabox", QJsonArray{0, 0, 0, 0}}} << 612.0f << 792.0f;
    }
    void pageSizeFromTheVisibleArea()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(float, width);
        QFETCH(float, height);
        auto o = open(pageDescription("", "<<>>", {}, extra));
        QVERIFY(o->page);
        QVERIFY2(near(FPDF_GetPageWidthF(o->page), width, 0.5), qPrintable(QString::number(FPDF_GetPageWidthF(o->page))));
        QVERIFY2(near(FPDF_GetPageHeightF(o->page), height, 0.5), qPrintable(QString::number(FPDF_GetPageHeightF(o->page))));
    }

    // Everything the layer reports lands on the page as it is displayed.
    void rotatedAndCroppedPagesReportDisplayedSpace_data()
    {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QRectF>("square"); // the square 0..100 x 692..792 of user space, displayed
        QTest::addColumn<QPoint>("bluePixel");
        QTest::addColumn<QPoint>("whitePixel");
        QTest::newRow("upright") << QJsonObject{} << QRectF(0, 692, 100, 100) << QPoint(5, 5) << QPoint(200, 5);
        // Turned clockwise, user (x, y) is shown at (y, 612 - x), so the square covers x 692..792
        // and y 512..612, the top right corner of a 792 x 612 page.
        QTest::newRow("rotated 90") << QJsonObject{{"rotate", 90}} << QRectF(692, 512, 100, 100) << QPoint(787, 5)
                                    << QPoint(5, 5);
        // Both axes are reversed: x becomes 612 - x and y becomes 792 - y, which puts the square
        // at the bottom right.
        QTest::newRow("rotated 180") << QJsonObject{{"rotate", 180}} << QRectF(512, 0, 100, 100) << QPoint(607, 787)
                                     << QPoint(5, 5);
        // User (x, y) is shown at (792 - y, x), which puts the square at the bottom left. Its
        // pixel therefore lies near the last row, 607 of 612.
        QTest::newRow("rotated 270") << QJsonObject{{"rotate", 270}} << QRectF(0, 0, 100, 100) << QPoint(5, 607)
                                     << QPoint(5, 5);
        // The crop origin moves to zero, so x shifts by -50. Bounds are not cut to the visible
        // page: the square starts at -50 and rises above the 742 high page, and only x 0..50 shows
        // blue.
        QTest::newRow("crop box offset") << QJsonObject{{"cropbox", QJsonArray{50, 0, 612, 742}}}
                                         << QRectF(-50, 692, 100, 100) << QPoint(5, 20) << QPoint(60, 5);
    }
    void rotatedAndCroppedPagesReportDisplayedSpace()
    {
        QFETCH(QJsonObject, extra);
        QFETCH(QRectF, square);
        QFETCH(QPoint, bluePixel);
        QFETCH(QPoint, whitePixel);
        const QString content = "0 0 1 rg 0 692 100 100 re f BT /F1 20 Tf 30 720 Td (H) Tj ET";
        auto o = open(pageDescription(content, PdfFixtures::standardFontResources(), {}, extra));
        QVERIFY(o->page);
        const QRectF object = bounds(FPDFPage_GetObject(o->page, 0));
        // The square is stored like the result of bounds(), with top() as the lower edge, so the
        // edges can be compared directly.
        VERIFY_RECT(object, square.left(), square.top(), square.right(), square.bottom());

        // The letter lies inside the square, in the same space.
        FPDF_TEXTPAGE text = FPDFText_LoadPage(o->page);
        QVERIFY(text);
        double l, r, b, t;
        QVERIFY(FPDFText_GetCharBox(text, 0, &l, &r, &b, &t));
        // Testing the centre of the character box avoids depending on the exact glyph metrics.
        QVERIFY2(square.contains(QPointF((l + r) / 2, (b + t) / 2)),
                 qPrintable(QString("%1 %2 %3 %4").arg(l).arg(r).arg(b).arg(t)));
        FPDFText_ClosePage(text);

        const int w = int(std::lround(FPDF_GetPageWidthF(o->page)));
        const int h = int(std::lround(FPDF_GetPageHeightF(o->page)));
        FPDF_BITMAP bitmap = FPDFBitmap_Create(w, h, 1);
        FPDFBitmap_FillRect(bitmap, 0, 0, w, h, 0xFFFFFFFF);
        // The rotation argument stays 0 because the page's own /Rotate is already part of the size
        // and of the drawing.
        FPDF_RenderPageBitmap(bitmap, o->page, 0, 0, w, h, 0, FPDF_ANNOT | FPDF_LCD_TEXT);
        QCOMPARE(pixel(bitmap, bluePixel.x(), bluePixel.y()), QColor(0, 0, 255));
        QCOMPARE(pixel(bitmap, whitePixel.x(), whitePixel.y()), QColor(255, 255, 255));
        FPDFBitmap_Destroy(bitmap);

        // The device mapping agrees with the rendering.
        int dx = 0, dy = 0;
        QVERIFY(FPDF_PageToDevice(o->page, 0, 0, w, h, 0, square.center().x(), square.center().y(), &dx, &dy));
        QVERIFY(std::abs(dx - int(square.center().x())) <= 1);
        // Device y counts down from the top: for the upright page the centre at 742 maps to 792 -
        // 742 = 50. One pixel is allowed for rounding.
        QVERIFY(std::abs(dy - (h - int(square.center().y()))) <= 1);
    }

    // The page is stretched to the requested size, about 2.03 pixels per point here. A red strip
    // at the top and a green one at the lower left show that row 0 is the top of the page and that
    // left and right are not swapped.
    void rendersExactSizeBgraTopDown()
    {
        auto o = open(pageDescription("1 0 0 rg 0 742 612 50 re f 0 1 0 rg 0 0 306 50 re f", "<<>>"));
        QVERIFY(o->page);
        FPDF_BITMAP bitmap = FPDFBitmap_Create(1240, 1604, 1);
        QVERIFY(bitmap);
        QCOMPARE(FPDFBitmap_GetWidth(bitmap), 1240);
        QCOMPARE(FPDFBitmap_GetHeight(bitmap), 1604);
        QVERIFY(FPDFBitmap_GetStride(bitmap) >= 1240 * 4);
        FPDFBitmap_FillRect(bitmap, 0, 0, 1240, 1604, 0xFFFFFFFF);
        FPDF_RenderPageBitmap(bitmap, o->page, 0, 0, 1240, 1604, 0, FPDF_ANNOT | FPDF_LCD_TEXT);
        const auto* row0 = static_cast<const uchar*>(FPDFBitmap_GetBuffer(bitmap));
        QCOMPARE(QList<int>({row0[0], row0[1], row0[2], row0[3]}), QList<int>({0, 0, 255, 255})); // B G R A
        QCOMPARE(pixel(bitmap, 10, 1600), QColor(0, 255, 0));
        // The green strip ends at half the width, pixel 620, so the bottom right stays white.
        QCOMPARE(pixel(bitmap, 1230, 1600), QColor(255, 255, 255));
        QCOMPARE(pixel(bitmap, 620, 800), QColor(255, 255, 255));
        FPDFBitmap_Destroy(bitmap);
        // A zero width is refused with a null bitmap.
        QVERIFY(!FPDFBitmap_Create(0, 10, 1));
    }

    // The stamp's appearance must stay out of the object list in both cases and reach the bitmap
    // only with FPDF_ANNOT.
    void annotationsRenderOnlyWhenAsked()
    {
        QJsonObject objects{
            {"annot", QJsonObject{{"dict", "<< /Type /Annot /Subtype /Stamp /Rect [100 100 200 200] /F 4 "
                                           "/AP << /N @ap >> >>"}}},
            {"ap", QJsonObject{{"dict", "<< /Type /XObject /Subtype /Form /BBox [0 0 100 100] >>"},
                               {"stream", "1 0 0 rg 0 0 100 100 re f"}}}};
        auto o = open(pageDescription("", "<<>>", objects, QJsonObject{{"keys", QJsonObject{{"Annots", "[@annot]"}}}}));
        QVERIFY(o->page);
        QCOMPARE(FPDFPage_CountObjects(o->page), 0);
        for (int flags : {0, FPDF_ANNOT}) {
            FPDF_BITMAP bitmap = FPDFBitmap_Create(612, 792, 1);
            FPDFBitmap_FillRect(bitmap, 0, 0, 612, 792, 0xFFFFFFFF);
            FPDF_RenderPageBitmap(bitmap, o->page, 0, 0, 612, 792, 0, flags);
            // The centre of the 100..200 /Rect, with y flipped to count from the top: 792 - 150 =
            // 642.
            QCOMPARE(pixel(bitmap, 150, 792 - 150), flags ? QColor(255, 0, 0) : QColor(255, 255, 255));
            FPDFBitmap_Destroy(bitmap);
        }
    }
};

QTEST_GUILESS_MAIN(TestFpdfPage)
#include "test_fpdf_page.moc"
