/*
 * Puts a ConvertPage into one category and type after another, fills its table with generated
 * files and measures texts against the widgets that hold them; no conversion is started. Row
 * states are set directly on the page by row id. A test sets currentCategory and currentType,
 * calls applyConvertType, adds files if it needs them, and calls settle before it reads a geometry
 * or grabs a picture. layoutProblems does the shared measuring and reports each finding as a
 * string, so an empty list means that the layout passed. The generated files share one temporary
 * directory.
 */
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

#include "support/pdf_fixtures.h"
#include "support/testing_env.h"
#include "ui/convert/convert_page.h"

// The conversion page as it looks: every kind's options fit the panel in the
// languages with the longest texts, and rows in every state are drawn. With
// KALEMBRITE_SCREENSHOT_DIR set (scripts/convert-page-screenshots) it also
// saves the pictures.
class TestConvertPageLooks : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // Returns the full path, or a null string when saving fails. QImage::save picks the file
    // format from the suffix, so the name decides whether a PNG, JPEG, WebP or BMP is written.
    QString writeImage(const QString& name, int width, int height)
    {
        const QString path = dir.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(QColor(QStringLiteral("#8fb3d9")));
        return image.save(path) ? path : QString();
    }
    // Fills the file with zero bytes up to `size`, so it has a real name and size on disk but no
    // media content. The content is built in memory first, which makes large sizes costly.
    QString writeFile(const QString& name, qint64 size)
    {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(size, '\0'));
        return path;
    }

    // Builds a PDF with exactly `pages` pages, so a test can compare the page count that a row
    // shows with the number it passed in.
    QString writePdf(const QString& name, int pages)
    {
        const QString path = dir.filePath(name);
        return PdfFixtures::write(PdfFixtures::numberedPages(pages), path) ? path : QString();
    }

    // Installs the catalogue of `code` ("zh_CN" needs none); false when it is missing.
    bool useLanguage(QTranslator& translator, const QString& code)
    {
        // Removing first lets a test call this again with the same translator. For "zh_CN" the
        // removal is the whole job: the page then falls back to its source texts, which are
        // Chinese.
        QCoreApplication::removeTranslator(&translator);
        if (code == QLatin1String("zh_CN"))
            return true;
        // For "de_DE" this gives translations/Kalembrite_de_DE.qm below the binary directory.
        const QString qm = TestEnv::binDir() + QStringLiteral("/translations/Kalembrite_") + code + QStringLiteral(".qm");
        // Nothing is installed at this point, so a caller that went on would measure the Chinese
        // source texts under another language's name. The callers skip the test instead.
        if (!translator.load(qm))
            return false;
        // The application keeps only a pointer, so the caller's translator has to live as long as
        // its texts are needed.
        QCoreApplication::installTranslator(&translator);
        return true;
    }

    // Brings the widget's geometry up to date after a change of texts, type or rows. The widget
    // must have a top-level layout, since layout() is used without a check.
    static void settle(QWidget& widget)
    {
        widget.show();
        // Showing and changing widgets posts layout requests; this round delivers them. activate()
        // then carries out what is still pending, and the second round delivers the events which
        // that causes. Measuring earlier could read the sizes of the previous state.
        QCoreApplication::processEvents();
        widget.layout()->activate();
        QCoreApplication::processEvents();
    }

    // Names of visible panel widgets that stick out of the panel or whose text is cut.
    static QStringList layoutProblems(ConvertPage& page)
    {
        // Findings are collected rather than stopping at the first, so one run lists everything
        // that does not fit. The page must be settled before the call.
        QStringList problems;
        for (QLabel* label : {page.dropTitleLabel, page.dropHintLabel}) {
            // The drop texts are measured against their parent's width less 4 px, not against the
            // label itself: in a 600 px wide parent, 596 px of text still passes.
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (needed > label->parentWidget()->width() - 4)
                problems << QStringLiteral("drop text \"%1\" cut").arg(label->text());
        }
        // A window on a 1280 pixels wide screen leaves the page 1272 of them,
        // or more; only narrower pages scroll.
        if (page.optionsPanel->minimumSizeHint().width() > 1272)
            problems << QStringLiteral("options need %1 px (rows %2, %3)").arg(page.optionsPanel->minimumSizeHint().width())
                            .arg(page.firstOptionsRow->minimumSize().width()).arg(page.secondOptionsRow->minimumSize().width());
        // Options must end 16 px before the panel's right edge, with one pixel of tolerance. In a
        // 1272 px wide panel the limit is 1256: a widget that ends at 1257 passes, one that ends
        // at 1258 is reported.
        const int right = page.optionsPanel->width() - 16;
        for (QWidget* widget : page.optionsPanel->findChildren<QWidget*>()) {
            // findChildren also returns nested widgets, so the parent check keeps just the panel's
            // direct children. isVisibleTo leaves out options that the current type hides.
            if (!widget->isVisibleTo(&page) || widget->parentWidget() != page.optionsPanel)
                continue;
            // The point at x = width is the widget's right edge, mapped into panel coordinates so
            // that it can be compared with `right`.
            const int widgetRight = widget->mapTo(page.optionsPanel, QPoint(widget->width(), 0)).x();
            if (widgetRight > right + 1)
                problems << QStringLiteral("%1 ends at %2 > %3").arg(widget->metaObject()->className()).arg(widgetRight).arg(right);
        }
        // This search goes through nested rows too. contentsRect leaves out a label's frame and
        // margins, so it is the room the text really has.
        for (QLabel* label : page.optionsPanel->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(&page) || label->text().isEmpty())
                continue;
            const int needed = QFontMetrics(label->font()).horizontalAdvance(label->text());
            if (needed > label->contentsRect().width() + 1)
                problems << QStringLiteral("label \"%1\" cut (%2 > %3)").arg(label->text()).arg(needed).arg(label->contentsRect().width());
        }
        // A check box's size hint covers the indicator and the gap as well as the text, so a width
        // below it means that something is cut.
        for (QCheckBox* check : page.optionsPanel->findChildren<QCheckBox*>()) {
            if (check->isVisibleTo(&page) && check->width() < check->sizeHint().width())
                problems << QStringLiteral("check box \"%1\" cut").arg(check->text());
        }
        for (QComboBox* combo : page.optionsPanel->findChildren<QComboBox*>()) {
            if (!combo->isVisibleTo(&page))
                continue;
            // The panel's style gives a combo box 8px padding on the left, 24px on the right and a border.
            const int room = combo->width() - 8 - 24 - 2;
            // Each item is measured, not just the current one, because a longer item would be cut
            // as soon as it is chosen. A 120 px wide combo box has 120 - 34 = 86 px of room, so an
            // 87 px item is reported.
            for (int item = 0; item < combo->count(); ++item) {
                const int needed = QFontMetrics(combo->font()).horizontalAdvance(combo->itemText(item));
                if (needed > room)
                    problems << QStringLiteral("combo box item \"%1\" cut (%2 > %3)").arg(combo->itemText(item)).arg(needed).arg(room);
            }
        }
        for (QSpinBox* spin : page.optionsPanel->findChildren<QSpinBox*>()) {
            if (!spin->isVisibleTo(&page))
                continue;
            // text() includes a prefix or suffix such as a unit. It is compared with the inner
            // line edit, because the spin box's own width also holds the arrows. Only the current
            // value is measured.
            const int needed = QFontMetrics(spin->font()).horizontalAdvance(spin->text());
            QLineEdit* edit = spin->findChild<QLineEdit*>();
            if (edit && needed > edit->width())
                problems << QStringLiteral("spin box text \"%1\" cut (%2 > %3)").arg(spin->text()).arg(needed).arg(edit->width());
        }
        // The button needs 24 px beyond its text: a 100 px text passes from a width of 124 px on.
        const QFontMetrics startMetrics(page.startButton->font());
        if (startMetrics.horizontalAdvance(page.startButton->text()) + 16 + 8 > page.startButton->width())
            problems << QStringLiteral("start button text \"%1\" cut").arg(page.startButton->text());
        return problems;
    }

private slots:
    void initTestCase()
    {
        // The generated files depend on this directory. When initTestCase fails, QtTest runs none
        // of the test functions.
        QVERIFY(dir.isValid());
        // As the application does at start-up.
        QFont font = QApplication::font();
        // Wider letters make the fit checks stricter, so the font has to be in place before the
        // first page is measured. A 9 point default becomes 10 points here.
        font.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(font);
    }

    void optionsFitTheWindowInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        // The code serves as the data row's name and as the catalogue to load.
        for (const char* code : {"zh_CN", "en_US", "de_DE", "ru_RU", "fr_FR"})
            QTest::newRow(code) << QString::fromLatin1(code);
    }

    void optionsFitTheWindowInEveryLanguage()
    {
        QFETCH(QString, language);
        // Declared before the page, so it is destroyed after it and the texts stay available for
        // the page's whole life.
        QTranslator translator;
        if (!useLanguage(translator, language))
            QSKIP("catalogue not built");
        ConvertPage page;
        page.resize(1280, 720);
        page.retranslateUi();
        settle(page);
        QStringList problems;
        // Each pair is a category with a type that belongs to it. One page goes through them in
        // this order, so options left visible by the previous kind would show up in the
        // measurements too.
        const QList<QPair<int, int>> kinds = {
            {ConvertPage::Video, ConvertPage::VideoToVideo}, {ConvertPage::Video, ConvertPage::VideoToGif},
            {ConvertPage::Video, ConvertPage::VideoToAudio}, {ConvertPage::Video, ConvertPage::VideoCompress},
            {ConvertPage::Audio, ConvertPage::AudioToAudio}, {ConvertPage::Audio, ConvertPage::AudioCompress},
            {ConvertPage::Image, ConvertPage::ImageToImage}, {ConvertPage::Image, ConvertPage::ImageCompress},
            {ConvertPage::PdfToFile, ConvertPage::PdfToImage}, {ConvertPage::PdfToFile, ConvertPage::PdfToWord},
            {ConvertPage::PdfToFile, ConvertPage::PdfToTxt}, {ConvertPage::PdfToFile, ConvertPage::PdfCompress},
            {ConvertPage::FileToPdf, ConvertPage::ImageToPdf}, {ConvertPage::WordConvert, ConvertPage::WordToHtml}};
        // applyConvertType takes no arguments and works from the two fields, so they are set
        // first. Settling again is needed because the visible options, and with them the widths,
        // change.
        for (const auto& [category, type] : kinds) {
            page.currentCategory = category;
            page.currentType = type;
            page.applyConvertType();
            settle(page);
            // The type's title in front of each finding tells which of the kinds it belongs to.
            for (const QString& problem : layoutProblems(page))
                problems << ConvertPage::convertTypeTitle(type) + QStringLiteral(": ") + problem;
            // Where there is room, the OCR options keep their place in the first row.
            const bool roomy = language == QLatin1String("zh_CN") || language == QLatin1String("en_US");
            // Comparing vertical centres tells whether both share a row although their heights
            // differ. Centres at 28 and 31 pass, while an OCR row moved to the next line is off by
            // far more than 4 px.
            if (roomy && page.ocrRow->isVisibleTo(&page)
                && qAbs(page.ocrRow->geometry().center().y() - page.formatCombo->geometry().center().y()) > 4)
                problems << ConvertPage::convertTypeTitle(type) + QStringLiteral(": OCR options left the first row");
        }
        // Done before QVERIFY, which leaves the function on failure, so the next language starts
        // from the source texts.
        QCoreApplication::removeTranslator(&translator);
        // QVERIFY would print just its expression. The findings are logged first, unquoted so that
        // the line breaks survive.
        if (!problems.isEmpty())
            qWarning().noquote() << problems.join('\n');
        QVERIFY(problems.isEmpty());
    }

    // The language changes while the page is on screen with finished rows: the
    // options still fit and the rows' states read in the new language.
    void languageSwitchOnAShownPage()
    {
        // The page is built and filled with no translator installed, so its states start as
        // Chinese source texts and have to be translated afterwards.
        ConvertPage page;
        page.resize(1280, 720);
        page.currentCategory = ConvertPage::PdfToFile;
        page.currentType = ConvertPage::PdfToWord;
        page.applyConvertType();
        page.addFiles({writePdf("done.pdf", 1), writePdf("failed.pdf", 1), writePdf("stopped.pdf", 1)});
        // Progress and failures are addressed by the id stored in column 0, not by the row's
        // position.
        const auto rowId = [&](int row) {
            return page.fileTable->item(row, 0)->data(ConvertPage::RowIdRole).toULongLong();
        };
        page.updateRowProgress(rowId(0), 100);
        // The reasons are handed over as source texts. The tool tips below read in English after
        // the switch, so a reason must match its catalogue entry exactly.
        page.markRowFailed(rowId(1), QStringLiteral("不是有效的 PDF，或文件已损坏"));
        page.markRowFailed(rowId(2), QStringLiteral("已停止"));
        settle(page);

        QTranslator translator;
        if (!useLanguage(translator, QStringLiteral("en_US")))
            QSKIP("catalogue not built");
        // The texts read below are expected in the new language only after this call, and the new
        // widths only after settling.
        page.retranslateUi();
        settle(page);
        QCOMPARE(page.pdfModeCombo->currentText(), QStringLiteral("Layout first"));
        QStringList problems = layoutProblems(page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(page.rowProgressBar(0)->text(), QStringLiteral("✓ Done"));
        QCOMPARE(page.rowProgressBar(1)->text(), QStringLiteral("Failed"));
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QStringLiteral("Not a valid PDF, or the file is damaged"));
        QCOMPARE(page.rowProgressBar(2)->text(), QStringLiteral("Failed"));
        QCOMPARE(page.rowProgressBar(2)->toolTip(), QStringLiteral("Stopped"));

        // The result can be ignored, as "zh_CN" always returns true. Going back checks that the
        // source texts were kept and not replaced by their English versions.
        useLanguage(translator, QStringLiteral("zh_CN"));
        page.retranslateUi();
        settle(page);
        problems = layoutProblems(page);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
        QCOMPARE(page.rowProgressBar(0)->text(), QStringLiteral("✓ 完成"));
        QCOMPARE(page.rowProgressBar(1)->toolTip(), QStringLiteral("不是有效的 PDF，或文件已损坏"));
        QCOMPARE(page.rowProgressBar(2)->text(), QStringLiteral("失败"));
        QCOMPARE(page.rowProgressBar(2)->toolTip(), QStringLiteral("已停止"));
        // A row that runs again shows its percentage, not an old state.
        page.updateRowProgress(rowId(0), 30);
        // Row 0 went from 100 back to 30. Retranslating must not bring back the finished text of
        // its earlier run.
        page.retranslateUi();
        QCOMPARE(page.rowProgressBar(0)->text(), QStringLiteral("30%"));
    }

    // Selecting a row leaves the headers as they are drawn without a selection.
    void selectedRowLeavesTheHeaders()
    {
        ConvertPage page;
        page.resize(1280, 720);
        page.currentCategory = ConvertPage::Image;
        page.currentType = ConvertPage::ImageToImage;
        page.applyConvertType();
        page.addFiles({writeImage("one.png", 40, 30), writeImage("two.png", 30, 40)});
        settle(page);
        QHeaderView* header = page.fileTable->horizontalHeader();
        // Grabbed after settling, so that both pictures have the same size and differ only if the
        // selection changes how the header is drawn. The comparison is pixel by pixel.
        const QImage before = header->grab().toImage();
        page.fileTable->selectRow(1);
        settle(page);
        QCOMPARE(header->grab().toImage(), before);
    }

    void rowsInEveryState_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        // Two languages by three kinds give six data rows. Their names, such as "en_US-video",
        // also end up in the picture file names.
        for (const char* code : {"zh_CN", "en_US"}) {
            const QString language = QString::fromLatin1(code);
            QTest::addRow("%s-pdf-word", code) << language << int(ConvertPage::PdfToFile) << int(ConvertPage::PdfToWord);
            QTest::addRow("%s-video", code) << language << int(ConvertPage::Video) << int(ConvertPage::VideoToVideo);
            QTest::addRow("%s-image-compress", code) << language << int(ConvertPage::Image) << int(ConvertPage::ImageCompress);
        }
    }

    void rowsInEveryState()
    {
        QFETCH(QString, language);
        QFETCH(int, category);
        QFETCH(int, type);
        QTranslator translator;
        if (!useLanguage(translator, language))
            QSKIP("catalogue not built");
        ConvertPage page;
        page.resize(1280, 720);
        page.retranslateUi();
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();

        QStringList files;
        // Each branch supplies four files, one per row state set below, with short, long, Latin
        // and Chinese names to vary the text widths.
        if (category == ConvertPage::PdfToFile) {
            files = {writePdf("季度报告 2024.pdf", 12), writePdf("contract-signed.pdf", 3),
                     writePdf("scan_0007.pdf", 148), writePdf("slides handout.pdf", 1)};
        } else if (category == ConvertPage::Video) {
            files = {writeFile("holiday.mp4", 48234496), writeFile("会议录像.mkv", 104857600),
                     writeFile("clip-01.mov", 7340032), writeFile("screen capture.webm", 2097152)};
        } else {
            files = {writeImage("photo_001.jpg", 1200, 800), writeImage("截图.png", 640, 360),
                     writeImage("banner wide.webp", 1600, 400), writeImage("icon.bmp", 64, 64)};
        }
        page.addFiles(files);
        // The rows' details are looked up in the background. Without this wait the column checks
        // could measure placeholders instead of the final texts.
        page.waitForRowInfo();
        QCOMPARE(page.fileTable->rowCount(), 4);
        // The third file has 148 pages, the widest count of the four. The check polls, so the
        // count may still arrive a little later.
        if (category == ConvertPage::PdfToFile)
            QTRY_COMPARE(page.fileTable->item(2, 2)->text(), QStringLiteral("148"));
        const auto rowId = [&](int row) {
            return page.fileTable->item(row, 0)->data(ConvertPage::RowIdRole).toULongLong();
        };
        // Row 0 stays untouched, row 1 is running, row 2 is done with a note and row 3 has failed,
        // so one picture shows the four states.
        page.updateRowProgress(rowId(1), 45);
        page.updateRowProgress(rowId(2), 100);
        // The note turns the finished text from "✓" to "⚠", which is checked below.
        page.fileTable->showDoneNote(rowId(2), QStringLiteral("压缩后的文件（12 KB）没有比原文件（10 KB）更小"));
        page.markRowFailed(rowId(3), QStringLiteral("PDF 已加密"));
        page.fileTable->selectRow(1);
        settle(page);
        // Unset and empty both mean that no pictures are saved; the checks run either way.
        const QString out = qEnvironmentVariable("KALEMBRITE_SCREENSHOT_DIR");
        const QString tag = QString::fromLatin1(QTest::currentDataTag());
        if (!out.isEmpty()) {
            QDir().mkpath(out);
            QVERIFY(page.grab().save(QStringLiteral("%1/convert-page-%2.png").arg(out, tag)));
        }

        QCOMPARE(page.rowProgressBar(0)->text(), QStringLiteral("0%"));
        QCOMPARE(page.rowProgressBar(1)->text(), QStringLiteral("45%"));
        QCOMPARE(page.rowProgressBar(2)->text(),
                 language == QLatin1String("en_US") ? QStringLiteral("⚠ Done") : QStringLiteral("⚠ 完成"));
        // The state texts fit their bars.
        for (int row = 0; row < 4; ++row) {
            // The text needs 8 px of space in its bar: a 40 px text requires at least 48 px.
            const QProgressBar* bar = page.rowProgressBar(row);
            QVERIFY2(QFontMetrics(bar->font()).horizontalAdvance(bar->text()) + 8 <= bar->width(),
                     qPrintable(bar->text()));
        }
        QCOMPARE(page.rowProgressBar(3)->text(), language == QLatin1String("en_US") ? QStringLiteral("Failed") : QStringLiteral("失败"));
        // Column texts are not cut.
        for (int row = 0; row < 4; ++row) {
            for (int column = 1; column <= 3; ++column) {
                const QString text = page.fileTable->item(row, column)->text();
                // Columns 1 to 3 get the same 8 px allowance, so a 72 px text needs a column of 80
                // px.
                const int needed = QFontMetrics(page.fileTable->font()).horizontalAdvance(text) + 8;
                QVERIFY2(needed <= page.fileTable->columnWidth(column), qPrintable(text));
            }
        }
        QVERIFY(layoutProblems(page).isEmpty());

        // This comes after the checks because clearing the page removes the rows they read.
        if (!out.isEmpty()) {
            // The empty page with its drop area as well.
            page.onClearAll();
            settle(page);
            QVERIFY(page.grab().save(QStringLiteral("%1/convert-page-%2-empty.png").arg(out, tag)));
        }
        QCoreApplication::removeTranslator(&translator);
    }
};

// QTEST_MAIN creates the application object before the tests run. The .moc file has to be included
// after it because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestConvertPageLooks)
#include "test_convert_page_looks.moc"
