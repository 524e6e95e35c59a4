/*
 * Checks the home page on its own: six collapsible sections of buttons, one button per conversion
 * kind, and the signal a click sends. Tests read the page through sectionEntries and
 * buttonEntries, whose order is part of what is checked, and build a fresh HomePage each time so
 * that opened sections and changed texts do not carry over. Most checks work on a page that is
 * never shown; those that depend on positions, scroll bars or visibility show it first and wait
 * for it to be exposed.
 */
#include <QGridLayout>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "jobs/catalogue/convert_type_icon.h"
#include "ui/home_page.h"
#include "ui/mini_stack_panel.h"

using Kinds = KalembriteKinds;

// Needed to take the enums out of the QVariants that QSignalSpy stores, as
// clickEmitsCategoryAndKind does. The macro has to stand at global scope, ahead of that use.
Q_DECLARE_METATYPE(KalembriteKinds::ConvertCategory)
Q_DECLARE_METATYPE(KalembriteKinds::ConvertType)

class TestHomePage : public QObject {
    Q_OBJECT
private slots:
    void sectionsInOrderWithOnlyTheFirstOpen();
    void buttonsOfEverySection_data();
    void buttonsOfEverySection();
    void buttonsArePackedInRowsOfSeven();
    void buttonLooks();
    void clickEmitsCategoryAndKind_data();
    void clickEmitsCategoryAndKind();
    void openingOneSectionKeepsOthersOpen();
    void retranslateKeepsOpenSectionsAndTexts();
    void longKindNamesTakeTwoLines_data();
    void longKindNamesTakeTwoLines();
    void everySectionOpenFitsTheWindowWidth();
};

void TestHomePage::sectionsInOrderWithOnlyTheFirstOpen()
{
    HomePage page;
    QCOMPARE(page.title()->text(), QStringLiteral("选择转换功能"));
    const QList<HomePage::SectionEntry>& sections = page.sectionEntries();
    const QList<int> categories{Kinds::PdfToFile, Kinds::FileToPdf, Kinds::WordConvert,
                                Kinds::Video, Kinds::Audio, Kinds::Image};
    const QStringList titles{QStringLiteral("PDF转文件"), QStringLiteral("文件转PDF"), QStringLiteral("Word转换"),
                             QStringLiteral("视频格式转换"), QStringLiteral("音频格式转换"),
                             QStringLiteral("图片格式转换")};
    QCOMPARE(sections.size(), 6);
    for (int i = 0; i < sections.size(); ++i) {
        QCOMPARE(sections[i].category, categories[i]);
        QCOMPARE(sections[i].panel->titleLabel()->text(), titles[i]);
        QCOMPARE(sections[i].panel->expanded(), i == 0);
        // An unset property also converts to false, so only the first section has to carry it.
        QCOMPARE(sections[i].panel->property("kmExpandDefault").toBool(), i == 0);
        // isHidden is used because the page is not shown here: isVisible would be false for every
        // section, including the open one.
        QCOMPARE(sections[i].panel->body()->isHidden(), i != 0);
    }
    // The bound equals the height of one button (see buttonLooks), so the open section must be
    // taller than a bare row of them.
    QVERIFY(sections[0].panel->contentHeight() > 60);
}

void TestHomePage::buttonsOfEverySection_data()
{
    QTest::addColumn<int>("category");
    QTest::addColumn<QList<int>>("kinds");
    QTest::addColumn<QStringList>("texts");
    // Kinds are given as plain numbers, so renumbering the enum shows up as a failure. The values
    // need not be contiguous: 16 appears in no section. The lists add up to 7 + 4 + 5 + 5 + 2 + 2
    // = 25 buttons.
    QTest::newRow("pdf to file") << int(Kinds::PdfToFile) << QList<int>{9, 10, 11, 12, 13, 14, 15}
                                 << QStringList{"PDF转图片", "PDF转Word", "PDF转Excel", "PDF转PPT", "PDF转TXT",
                                                "PDF转HTML", "PDF压缩"};
    QTest::newRow("file to pdf") << int(Kinds::FileToPdf) << QList<int>{17, 18, 19, 20}
                                 << QStringList{"图片转PDF", "Word转PDF", "Excel转PDF", "PPT转PDF"};
    QTest::newRow("word") << int(Kinds::WordConvert) << QList<int>{21, 22, 23, 24, 25}
                          << QStringList{"Word转Excel", "Word转PPT", "Word转HTML", "Excel转Word", "PPT转Word"};
    QTest::newRow("video") << int(Kinds::Video) << QList<int>{0, 1, 2, 3, 4}
                           << QStringList{"视频格式转换", "视频转GIF", "视频转音频", "GIF转视频", "视频压缩"};
    QTest::newRow("audio") << int(Kinds::Audio) << QList<int>{5, 6} << QStringList{"音频格式转换", "音频压缩"};
    QTest::newRow("image") << int(Kinds::Image) << QList<int>{7, 8} << QStringList{"图片格式转换", "图片压缩"};
}

void TestHomePage::buttonsOfEverySection()
{
    QFETCH(int, category);
    QFETCH(QList<int>, kinds);
    QFETCH(QStringList, texts);
    HomePage page;
    QList<int> foundKinds;
    QStringList foundTexts;
    MiniStackPanel* panel = nullptr;
    for (const HomePage::SectionEntry& section : page.sectionEntries()) {
        if (section.category == category)
            panel = section.panel;
    }
    // The pointer stays null if no section has the category; stopping here keeps the loop below
    // from using it.
    QVERIFY(panel);
    for (const HomePage::ButtonEntry& entry : page.buttonEntries()) {
        if (entry.category != category)
            continue;
        foundKinds.append(entry.type);
        foundTexts.append(entry.button->text());
        QCOMPARE(entry.button->parentWidget(), panel->contentWidget());
        // The icon is the kind's own embedded icon.
        const QImage expected = QIcon(convertTypeIcon(Kinds::ConvertType(entry.type))).pixmap(32, 32).toImage();
        // Two null images compare equal, so without this a missing icon on both sides would pass.
        QVERIFY(!expected.isNull());
        // Both icons are rendered at the same size and compared pixel by pixel, since QIcon has no
        // comparison of its own.
        QCOMPARE(entry.button->icon().pixmap(32, 32).toImage(), expected);
    }
    // List comparison covers order as well as content, so moving a button within its section fails
    // too.
    QCOMPARE(foundKinds, kinds);
    QCOMPARE(foundTexts, texts);
}

void TestHomePage::buttonsArePackedInRowsOfSeven()
{
    HomePage page;
    const QList<HomePage::SectionEntry>& sections = page.sectionEntries();
    auto* pdfGrid = qobject_cast<QGridLayout*>(sections[0].panel->contentWidget()->layout());
    QVERIFY(pdfGrid);
    QCOMPARE(pdfGrid->rowCount(), 1);
    // Seven PDF kinds fill columns 0 to 6 of the single row exactly. Their stretch is zero so that
    // no button column claims spare width.
    for (int column = 0; column < 7; ++column) {
        QVERIFY(pdfGrid->itemAtPosition(0, column));
        QCOMPARE(pdfGrid->columnStretch(column), 0);
    }
    // The empty eighth column takes all leftover width, which keeps the buttons packed to the left
    // instead of spread over the row.
    QCOMPARE(pdfGrid->columnStretch(7), 1);
    // With buttons 156 wide, a full row needs 12 + 7 * 156 + 6 * 12 + 12 = 1188 pixels, so
    // changing these margins or the spacing uses up room in a window 1280 wide.
    QCOMPARE(pdfGrid->contentsMargins(), QMargins(12, 10, 12, 14));
    QCOMPARE(pdfGrid->horizontalSpacing(), 12);

    // Two audio kinds occupy columns 0 and 1, and the next cell stays empty.
    auto* audioGrid = qobject_cast<QGridLayout*>(sections[4].panel->contentWidget()->layout());
    QVERIFY(audioGrid->itemAtPosition(0, 1));
    QVERIFY(!audioGrid->itemAtPosition(0, 2));

    // Laid out, the seven buttons of the open section sit side by side from the left.
    page.resize(1280, 700);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Starting at -1 lets the first button begin at any x from 0. After it, the value is 12 + 156
    // = 168, and the next button is due at 180 because of the spacing of 12.
    int previousRight = -1;
    for (int i = 0; i < 7; ++i) {
        QWidget* button = pdfGrid->itemAtPosition(0, i)->widget();
        QCOMPARE(button->y(), page.buttonEntries()[0].button->y());
        QVERIFY(button->x() > previousRight);
        previousRight = button->x() + button->width();
    }
    // The first button starts exactly at the left margin of the grid.
    QCOMPARE(pdfGrid->itemAtPosition(0, 0)->widget()->x(), 12);
}

void TestHomePage::buttonLooks()
{
    HomePage page;
    QPushButton* button = page.buttonEntries().first().button;
    QCOMPARE(button->size(), QSize(156, 60));
    QCOMPARE(button->iconSize(), QSize(32, 32));
    QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(button->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    const QString style = button->styleSheet();
    // Each fragment is searched for separately, so neither the order nor the selector it belongs
    // to is checked. A failure prints the missing fragment.
    for (const char* part : {"background: #ffffff;", "border: 1px solid #dbe3ee;", "border-radius: 8px;",
                             "padding: 6px 12px;", "font-size: 13px;", "color: #334155;", "text-align: left;",
                             "border-color: #2563eb;", "background: #eff6ff;", "color: #1d4ed8;",
                             "background: #dbeafe;", "color: #1e40af;"})
        QVERIFY2(style.contains(QLatin1String(part)), part);
}

void TestHomePage::clickEmitsCategoryAndKind_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("category");
    QTest::newRow("pdf to excel") << 11 << int(Kinds::PdfToFile);
    QTest::newRow("images to pdf") << 17 << int(Kinds::FileToPdf);
    QTest::newRow("ppt to word") << 25 << int(Kinds::WordConvert);
    QTest::newRow("video to gif") << 1 << int(Kinds::Video);
    QTest::newRow("audio compress") << 6 << int(Kinds::Audio);
    QTest::newRow("image convert") << 7 << int(Kinds::Image);
}

void TestHomePage::clickEmitsCategoryAndKind()
{
    QFETCH(int, type);
    QFETCH(int, category);
    HomePage page;
    QSignalSpy spy(&page, &HomePage::typeSelected);
    for (const HomePage::ButtonEntry& entry : page.buttonEntries()) {
        if (entry.type == type)
            entry.button->click();
    }
    // Exactly one signal proves two things: a single button carries the kind, and one click emits
    // once.
    QCOMPARE(spy.size(), 1);
    QCOMPARE(spy[0][0].value<Kinds::ConvertCategory>(), Kinds::ConvertCategory(category));
    QCOMPARE(spy[0][1].value<Kinds::ConvertType>(), Kinds::ConvertType(type));
}

void TestHomePage::openingOneSectionKeepsOthersOpen()
{
    HomePage page;
    const QList<HomePage::SectionEntry>& sections = page.sectionEntries();
    sections[2].panel->setExpanded(true, false);
    // This section is opened as a user would, by its header, while section 2 is opened by call.
    // Its height need not be there at once, hence the retrying check that follows.
    sections[3].panel->header()->click();
    QTRY_VERIFY_WITH_TIMEOUT(sections[3].panel->contentHeight() > 0, 2000);
    // Gives a section that closes with a delay time to do so before the states are read.
    QTest::qWait(250);
    QVERIFY(sections[0].panel->expanded());
    QVERIFY(sections[2].panel->expanded());
    QVERIFY(sections[3].panel->expanded());
    QVERIFY(!sections[1].panel->expanded());
}

void TestHomePage::retranslateKeepsOpenSectionsAndTexts()
{
    HomePage page;
    const QList<HomePage::SectionEntry>& sections = page.sectionEntries();
    sections[5].panel->setExpanded(true, false);
    // The texts are spoiled on purpose, so only a real retranslation can bring the expected ones
    // back.
    page.buttonEntries()[0].button->setText(QStringLiteral("changed"));
    sections[1].panel->titleLabel()->setText(QStringLiteral("changed"));
    // Called twice because a language can change repeatedly: the second call must not add buttons,
    // which the count of 25 at the end confirms.
    page.retranslateUi();
    page.retranslateUi();
    QCOMPARE(page.buttonEntries()[0].button->text(), QStringLiteral("PDF转图片"));
    QCOMPARE(sections[1].panel->titleLabel()->text(), QStringLiteral("文件转PDF"));
    QVERIFY(sections[0].panel->expanded());
    QVERIFY(sections[5].panel->expanded());
    QCOMPARE(page.buttonEntries().size(), 25);
}

void TestHomePage::longKindNamesTakeTwoLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("roomFor"); // the line is as wide as this text
    QTest::addColumn<QString>("shown");
    // The room equals the text width exactly, which still counts as fitting.
    QTest::newRow("fits") << "PDF to Word" << "PDF to Word" << "PDF to Word";
    QTest::newRow("two words") << "Compress video" << "Compress" << "Compress\nvideo";
    // Breaking at the last space leaves "PDF para" as the wider line; breaking at the first would
    // leave the longer "para imagem", which does not fit.
    QTest::newRow("balanced split") << "PDF para imagem" << "PDF para" << "PDF para\nimagem";
    // There is no space to break at, so the word stays whole even though it is wider than the
    // room.
    QTest::newRow("one long word") << "Videokomprimierung" << "Video" << "Videokomprimierung";
}

void TestHomePage::longKindNamesTakeTwoLines()
{
    QFETCH(QString, text);
    QFETCH(QString, roomFor);
    QFETCH(QString, shown);
    const QFontMetrics metrics(QFont(QStringLiteral("DejaVu Sans"), 10));
    // Room and text are measured with the same metrics, so the test needs no fixed pixel widths.
    QCOMPARE(HomePage::wrapToWidth(text, metrics, metrics.horizontalAdvance(roomFor)), shown);
}

// In the smallest main window, with every section open, the vertical scroll
// bar shows and the rows of seven buttons still fit without a horizontal one.
void TestHomePage::everySectionOpenFitsTheWindowWidth()
{
    HomePage page;
    page.resize(1280, 700);
    for (const HomePage::SectionEntry& entry : page.sectionEntries())
        entry.panel->setExpanded(true, false);
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // Lets pending layout work finish before the scroll bars are read.
    QCoreApplication::processEvents();
    auto* scrollArea = page.findChild<QScrollArea*>();
    QVERIFY(scrollArea);
    QVERIFY(scrollArea->verticalScrollBar()->isVisible());
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
    QWidget* viewport = scrollArea->viewport();
    for (const HomePage::ButtonEntry& entry : page.buttonEntries()) {
        // Right edge of the button in viewport coordinates. A horizontal bar turned off by policy
        // would be invisible too while buttons were cut off, so the edges are measured as well.
        // The viewport is the width left beside the vertical bar.
        const int right = entry.button->mapTo(viewport, QPoint(entry.button->width(), 0)).x();
        QVERIFY2(right <= viewport->width(), qPrintable(entry.button->text()));
    }
}

QTEST_MAIN(TestHomePage)
#include "test_home_page.moc"
