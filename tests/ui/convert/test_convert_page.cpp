/*
 * Builds a ConvertPage without showing it and checks what each pair of category and type does to
 * its widgets and to the request it hands to jobs. The tests reach into the page's members: they
 * set the current kind, call applyConvertType(), then read combos, rows and labels. The main check
 * is table driven: kindOptions_data() supplies a row per kind, and kindOptions() switches to it,
 * compares the panel, moves the options off their defaults and looks at which of them arrive in
 * readRequestTemplate(). The remaining tests cover what must survive a change of kind or language,
 * and the pairs of widgets that follow each other.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTableWidget>
#include <QtTest>

#include "ui/convert/convert_page.h"

// The page's layout and the options each conversion kind shows.
class TestConvertPage : public QObject {
    Q_OBJECT

private:
    // Keeps the items in index order, so a comparison checks their order as well as their content.
    // An empty combo gives an empty list, which joins to the empty string used for the unassigned
    // kind.
    static QStringList comboTexts(const QComboBox* combo)
    {
        QStringList texts;
        for (int i = 0; i < combo->count(); ++i)
            texts << combo->itemText(i);
        return texts;
    }
    // Every column needs a header item here, because horizontalHeaderItem() returns null for a
    // column without one and the result is dereferenced at once.
    static QStringList headers(const QTableWidget* table)
    {
        QStringList texts;
        for (int column = 0; column < table->columnCount(); ++column)
            texts << table->horizontalHeaderItem(column)->text();
        return texts;
    }
    // Writes both fields first and then applies them: applyConvertType() takes no arguments, so it
    // has only the page's own state to work from. Calling it between the two assignments would
    // apply a mix of the old and the new kind.
    static void select(ConvertPage& page, int category, int type)
    {
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();
    }

private slots:
    void freshPageShowsImageConversion()
    {
        ConvertPage page;
        QCOMPARE(page.currentCategory, int(ConvertPage::Image));
        QCOMPARE(page.currentType, int(ConvertPage::ImageToImage));
        QCOMPARE(comboTexts(page.formatCombo),
                 QStringList({"JPG", "PNG", "BMP", "TIFF", "WEBP", "GIF", "TGA", "ICO"}));
        // isHidden() is asked instead of isVisible() because the page itself is never shown:
        // isVisible() would be false for every child, while isHidden() tells which widgets were
        // hidden themselves.
        QVERIFY(!page.scaleRow->isHidden());
        QVERIFY(!page.qualityRow->isHidden());
        QVERIFY(!page.dpiRow->isHidden());
        QVERIFY(page.pdfRow->isHidden());
        QCOMPARE(page.qualitySpin->value(), 95);
        QCOMPARE(page.qualitySlider->value(), 95);
        QCOMPARE(page.scaleSpin->value(), 100);
        QCOMPARE(page.dpiCombo->currentText(), QStringLiteral("不调整"));
        // The combos carry their number as item data and the text is only for display, so the
        // checks on currentData() hold whatever the wording is.
        QCOMPARE(page.dpiCombo->currentData().toInt(), 0);
        QCOMPARE(page.gifWidthCombo->currentData().toInt(), 480);
        QCOMPARE(page.gifFpsCombo->currentData().toInt(), 15);
        QCOMPARE(page.audioBitrateCombo->currentData().toInt(), 128);
        QCOMPARE(page.pdfModeCombo->currentData().toInt(), 1);
        // The language can be picked only while OCR is ticked, and a fresh page has it unticked;
        // slidersAndSpinsFollowEachOther() checks the other half.
        QVERIFY(!page.ocrLanguageCombo->isEnabled());
        QCOMPARE(page.ocrCheck->text(), QStringLiteral("OCR识别(Tesseract)"));
        QCOMPARE(page.ocrCheck->toolTip(),
                 QStringLiteral("用于扫描件/图片型 PDF。需要 python3 与 tesseract 及其语言包\n（Debian：tesseract-ocr、"
                                "tesseract-ocr-chi-sim、tesseract-ocr-chi-tra、tesseract-ocr-jpn、tesseract-ocr-kor）"));
        QCOMPARE(headers(page.fileTable),
                 QStringList({"文件名称", "大小", "尺寸", "格式", "状态", "操作"}));
        QCOMPARE(page.supportedFormatsLabel->text(),
                 QStringLiteral("支持格式：JPG · JPEG · PNG · BMP · TIF · TIFF · WEBP · GIF · ICO · TGA …"));
        // With no files the table gives its place to the drop area, so exactly one of the two is
        // hidden.
        QVERIFY(page.fileTable->isHidden());
        QVERIFY(!page.dropArea->isHidden());
    }

    // Qt Test pairs this function with kindOptions() by the _data suffix and runs that test once
    // for each row below. Lists are written as names separated by spaces and compared with a
    // joined string, so order counts and an empty string means none.
    void kindOptions_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("formats");
        QTest::addColumn<QString>("visible"); // option rows shown, in panel order
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("detailHeader");
        QTest::addColumn<QString>("qualityText");
        QTest::addColumn<QString>("fields"); // request fields that take the page's values

        using P = ConvertPage;
        QTest::newRow("video") << int(P::Video) << int(P::VideoToVideo) << "MP4 AVI MKV MOV WMV FLV WEBM" << "" << "视频格式转换" << "时长" << "输出质量" << "";
        // One name can stand for several fields: "gif" covers both the width and the frame rate,
        // as they share a row on the panel.
        QTest::newRow("video-gif") << int(P::Video) << int(P::VideoToGif) << "GIF" << "gif" << "视频转GIF" << "时长" << "输出质量" << "gif";
        QTest::newRow("video-audio") << int(P::Video) << int(P::VideoToAudio) << "MP3 AAC WAV FLAC OGG" << "audio" << "视频转音频" << "时长" << "输出质量" << "audio";
        QTest::newRow("gif-video") << int(P::Video) << int(P::GifToVideo) << "MP4 AVI WEBM" << "" << "GIF转视频" << "时长" << "输出质量" << "";
        QTest::newRow("video-compress") << int(P::Video) << int(P::VideoCompress) << "MP4 AVI MKV" << "quality" << "视频压缩" << "时长" << "压缩质量" << "quality";
        QTest::newRow("audio") << int(P::Audio) << int(P::AudioToAudio) << "MP3 AAC WAV FLAC OGG WMA M4A" << "audio" << "音频格式转换" << "时长" << "输出质量" << "audio";
        QTest::newRow("audio-compress") << int(P::Audio) << int(P::AudioCompress) << "MP3 AAC OGG" << "quality" << "音频压缩" << "时长" << "压缩质量" << "quality";
        // The two lists name the same options in different orders: "visible" follows the rows list
        // in kindOptions(), where scale comes before quality, and "fields" follows its chain of
        // comparisons, where quality comes first.
        QTest::newRow("image") << int(P::Image) << int(P::ImageToImage) << "JPG PNG BMP TIFF WEBP GIF TGA ICO" << "scale quality dpi" << "图片格式转换" << "尺寸" << "输出质量" << "quality scale dpi";
        QTest::newRow("image-compress") << int(P::Image) << int(P::ImageCompress) << "JPG WEBP PNG" << "scale quality" << "图片压缩" << "尺寸" << "压缩质量" << "quality scale";
        QTest::newRow("pdf-image") << int(P::PdfToFile) << int(P::PdfToImage) << "PNG JPG BMP TIFF" << "level merge pdf" << "PDF转图片" << "页数" << "输出质量" << "level merge pdf";
        // The only kind with a "mode" entry. It is also the kind kindOptions() starts from, so for
        // this row the same kind is applied twice and must still end in the same state.
        QTest::newRow("pdf-word") << int(P::PdfToFile) << int(P::PdfToWord) << "DOCX" << "ocr pdf mode" << "PDF转Word" << "页数" << "输出质量" << "ocr mode pdf";
        QTest::newRow("pdf-excel") << int(P::PdfToFile) << int(P::PdfToExcel) << "XLSX" << "pdf" << "PDF转 Excel" << "页数" << "输出质量" << "pdf";
        QTest::newRow("pdf-ppt") << int(P::PdfToFile) << int(P::PdfToPpt) << "PPTX" << "pdf" << "PDF转PPT" << "页数" << "输出质量" << "pdf";
        QTest::newRow("pdf-txt") << int(P::PdfToFile) << int(P::PdfToTxt) << "TXT" << "ocr pdf" << "PDF转TXT" << "页数" << "输出质量" << "ocr pdf";
        QTest::newRow("pdf-html") << int(P::PdfToFile) << int(P::PdfToHtml) << "HTML" << "ocr pdf" << "PDF转HTML" << "页数" << "输出质量" << "ocr pdf";
        QTest::newRow("pdf-compress") << int(P::PdfToFile) << int(P::PdfCompress) << "PDF" << "quality pdf" << "PDF压缩" << "页数" << "压缩质量" << "pdf quality";
        // Differs from the other kinds that produce a PDF: its inputs are images, so the detail
        // column shows dimensions instead of a page count, and the merge box appears with a
        // caption of its own.
        QTest::newRow("image-pdf") << int(P::FileToPdf) << int(P::ImageToPdf) << "PDF" << "merge" << "图片转PDF" << "尺寸" << "输出质量" << "merge";
        QTest::newRow("word-pdf") << int(P::FileToPdf) << int(P::WordToPdf) << "PDF" << "" << "Word转PDF" << "页数" << "输出质量" << "";
        QTest::newRow("excel-pdf") << int(P::FileToPdf) << int(P::ExcelToPdf) << "PDF" << "" << "Excel转PDF" << "页数" << "输出质量" << "";
        QTest::newRow("ppt-pdf") << int(P::FileToPdf) << int(P::PptToPdf) << "PDF" << "" << "PPT转PDF" << "页数" << "输出质量" << "";
        QTest::newRow("word-excel") << int(P::WordConvert) << int(P::WordToExcel) << "XLSX" << "" << "Word转Excel" << "页数" << "输出质量" << "";
        QTest::newRow("word-ppt") << int(P::WordConvert) << int(P::WordToPpt) << "PPTX" << "" << "Word转PPT" << "页数" << "输出质量" << "";
        QTest::newRow("word-html") << int(P::WordConvert) << int(P::WordToHtml) << "HTML" << "" << "Word转HTML" << "页数" << "输出质量" << "";
        QTest::newRow("excel-word") << int(P::WordConvert) << int(P::ExcelToWord) << "DOCX" << "" << "Excel转Word" << "页数" << "输出质量" << "";
        QTest::newRow("ppt-word") << int(P::WordConvert) << int(P::PptToWord) << "DOCX" << "" << "PPT转Word" << "页数" << "输出质量" << "";
        // Type 16 belongs to no kind. The page must cope with it: no formats, no option rows, a
        // general title and, as checked in kindOptions(), a fixed icon.
        QTest::newRow("unassigned") << int(P::PdfToFile) << 16 << "" << "" << "格式转换" << "页数" << "输出质量" << "";
    }

    void kindOptions()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QString, formats);
        QFETCH(QString, visible);
        QFETCH(QString, title);
        QFETCH(QString, detailHeader);
        QFETCH(QString, qualityText);
        QFETCH(QString, fields);

        ConvertPage page;
        // Start from another kind so that every row has to be switched.
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToWord);
        // Created after the first select(), so the spy counts only the switch under test; set up
        // earlier it would hold two signals and the size check below would fail.
        QSignalSpy announced(&page, &ConvertPage::currentTaskChanged);
        select(page, category, type);

        QCOMPARE(comboTexts(page.formatCombo).join(' '), formats);
        // QComboBox reports index -1 when it has no items, which is the case for the unassigned
        // kind. Otherwise the first format is preselected.
        QCOMPARE(page.formatCombo->currentIndex(), formats.isEmpty() ? -1 : 0);
        QVERIFY(!page.formatCombo->isHidden());
        // The order of this list decides the order of the joined names, so it has to agree with
        // the "visible" column: for pdf-word it yields "ocr pdf mode".
        const QList<QPair<QString, QWidget*>> rows = {
            {"level", page.qualityLevelCombo}, {"merge", page.mergeCheck}, {"scale", page.scaleRow},
            {"quality", page.qualityRow},      {"dpi", page.dpiRow},       {"gif", page.gifRow},
            {"audio", page.audioRow},          {"ocr", page.ocrRow},       {"pdf", page.pdfRow},
            {"mode", page.pdfModeCombo}};
        QStringList shown;
        for (const auto& [name, widget] : rows) {
            if (!widget->isHidden())
                shown << name;
        }
        QCOMPARE(shown.join(' '), visible);
        // These two labels are widgets apart from their combos, so hiding a combo alone would
        // leave its caption standing on the panel.
        QCOMPARE(page.qualityLevelLabel->isHidden(), page.qualityLevelCombo->isHidden());
        QCOMPARE(page.pdfModeLabel->isHidden(), page.pdfModeCombo->isHidden());
        QCOMPARE(page.qualityLabel->text(), qualityText);
        // Checked for every kind, also where the box is hidden: only the image to PDF kind has its
        // own caption, the rest carry the other one.
        QCOMPARE(page.mergeCheck->text(),
                 type == ConvertPage::ImageToPdf ? QStringLiteral("合并为一个PDF") : QStringLiteral("拼接成一张图片"));
        QCOMPARE(page.fileTable->horizontalHeaderItem(2)->text(), detailHeader);

        QCOMPARE(announced.size(), 1);
        QCOMPARE(announced.at(0).at(0).toString(), title);
        QVERIFY(announced.at(0).at(1).toString().startsWith(":/resources/icons/"));
        if (type == 16)
            QCOMPARE(announced.at(0).at(1).toString(), QStringLiteral(":/resources/icons/image_convert.png"));

        // Every option away from its default: only the rows this kind shows reach its jobs.
        page.qualityLevelCombo->setCurrentIndex(2);
        page.mergeCheck->setChecked(true);
        page.ocrCheck->setChecked(true);
        // The indexes chosen here and below have to match the values expected later: language 4 is
        // "korean", GIF width 5 is 1024, frame rate 0 is 5, bitrate 4 is 320 and DPI 6 is 600.
        // Reordering a combo's items means changing those numbers too.
        page.ocrLanguageCombo->setCurrentIndex(4);
        page.pdfModeCombo->setCurrentIndex(0);
        page.pdfPasswordEdit->setText(QStringLiteral("secret"));
        page.pageFromSpin->setValue(2);
        page.pageToSpin->setValue(3);
        page.gifWidthCombo->setCurrentIndex(5);
        page.gifFpsCombo->setCurrentIndex(0);
        page.audioBitrateCombo->setCurrentIndex(4);
        page.qualitySpin->setValue(12);
        page.scaleSpin->setValue(150);
        page.dpiCombo->setCurrentIndex(6);
        page.outputDirEdit->setText(QStringLiteral("/out"));
        const Varnethert::ConversionJobRequest request = page.readRequestTemplate();
        // A default request is the yardstick: a field that differs from it was taken from the
        // page. This works only while each value set above differs from the request's default,
        // otherwise an option that was taken would look as if it had been left out.
        const Varnethert::ConversionJobRequest fresh;
        QStringList taken;
        if (request.qualityLevel != fresh.qualityLevel)
            taken << "level";
        if (request.mergePages != fresh.mergePages)
            taken << "merge";
        // The language is checked in both branches, so a kind without OCR must leave it at the
        // default even though the page has another one selected.
        if (request.ocrEnabled != fresh.ocrEnabled) {
            QCOMPARE(request.ocrLanguage, QStringLiteral("korean"));
            taken << "ocr";
        } else {
            QCOMPARE(request.ocrLanguage, fresh.ocrLanguage);
        }
        if (request.pdfToWordMode != fresh.pdfToWordMode)
            taken << "mode";
        // The password decides for the whole row, and the page range has to go with it: 2 to 3
        // when the row is shown, 0 and 0 when it is hidden.
        if (request.pdfPassword != fresh.pdfPassword) {
            QCOMPARE(request.pdfPassword, QStringLiteral("secret"));
            QCOMPARE(request.startPage, 2);
            QCOMPARE(request.endPage, 3);
            taken << "pdf";
        } else {
            QCOMPARE(request.startPage, 0);
            QCOMPARE(request.endPage, 0);
        }
        if (request.gifWidth != fresh.gifWidth) {
            QCOMPARE(request.gifWidth, 1024);
            QCOMPARE(request.gifFps, 5);
            taken << "gif";
        }
        if (request.audioBitrateKbps != fresh.audioBitrateKbps) {
            QCOMPARE(request.audioBitrateKbps, 320);
            taken << "audio";
        }
        if (request.qualityPercent != fresh.qualityPercent) {
            QCOMPARE(request.qualityPercent, 12);
            taken << "quality";
        }
        if (request.scalePercent != fresh.scalePercent) {
            QCOMPARE(request.scalePercent, 150);
            taken << "scale";
        }
        if (request.imageDpi != fresh.imageDpi) {
            QCOMPARE(request.imageDpi, 600);
            taken << "dpi";
        }
        // The names were added in the order of the comparisons above, so moving one of those
        // blocks also changes the expected strings in kindOptions_data().
        QCOMPARE(taken.join(' '), fields);
        QCOMPARE(request.type, type);
        QCOMPARE(request.outputDir, QStringLiteral("/out"));
        // The first format in lower case: "MP4 AVI MKV" gives "mp4". For the unassigned kind both
        // sides are empty.
        QCOMPARE(request.outputFormat, formats.section(' ', 0, 0).toLower());
        // The template holds what all files of a batch have in common, so it names no input file.
        QVERIFY(request.inputPath.isEmpty());
    }

    // Image compression presets quality 70 and scale 80, both on the spin boxes and on the
    // sliders. Plain image conversion has no presets, so it takes over whatever is there and does
    // not return to the 95 and 100 of a fresh page.
    void compressionDefaultsStayForLaterKinds()
    {
        ConvertPage page;
        select(page, ConvertPage::Image, ConvertPage::ImageCompress);
        QCOMPARE(page.qualitySpin->value(), 70);
        QCOMPARE(page.qualitySlider->value(), 70);
        QCOMPARE(page.scaleSpin->value(), 80);
        QCOMPARE(page.scaleSlider->value(), 80);
        select(page, ConvertPage::Image, ConvertPage::ImageToImage);
        QCOMPARE(page.qualitySpin->value(), 70);
        QCOMPARE(page.scaleSpin->value(), 80);
    }

    // Each pair is moved from one side only, quality from its slider and scale from its spin box,
    // so both directions of the link are covered once.
    void slidersAndSpinsFollowEachOther()
    {
        ConvertPage page;
        page.qualitySlider->setValue(33);
        QCOMPARE(page.qualitySpin->value(), 33);
        page.scaleSpin->setValue(150);
        QCOMPARE(page.scaleSlider->value(), 150);
        page.ocrCheck->setChecked(true);
        QVERIFY(page.ocrLanguageCombo->isEnabled());
        QVERIFY(page.ocrLanguageLabel->isEnabled());
    }

    // A language change has to replace the item texts without losing the selections. The counts
    // are checked as well, because adding translated items to the old ones would keep the index
    // and still double the list.
    void retranslateKeepsSelections()
    {
        ConvertPage page;
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToImage);
        page.qualityLevelCombo->setCurrentIndex(2);
        page.ocrLanguageCombo->setCurrentIndex(3);
        page.pdfModeCombo->setCurrentIndex(0);
        // Index 2 of the four formats of this kind, PNG, JPG, BMP and TIFF; a refill that fell
        // back to the first entry would show up as index 0.
        page.formatCombo->setCurrentIndex(2);
        page.retranslateUi();
        QCOMPARE(page.qualityLevelCombo->currentIndex(), 2);
        QCOMPARE(page.qualityLevelCombo->count(), 3);
        QCOMPARE(page.ocrLanguageCombo->currentData().toString(), QStringLiteral("japan"));
        QCOMPARE(page.pdfModeCombo->currentData().toInt(), 0);
        QCOMPARE(page.formatCombo->currentIndex(), 2);
        QCOMPARE(page.formatCombo->count(), 4);

        // A kind that presets its quality and scale does not preset them again.
        select(page, ConvertPage::Image, ConvertPage::ImageCompress);
        // Both values differ from the presets of 70 and 80, so running the presets again during
        // the language change would be noticed.
        page.qualitySpin->setValue(42);
        page.scaleSpin->setValue(120);
        page.retranslateUi();
        QCOMPARE(page.qualitySpin->value(), 42);
        QCOMPARE(page.qualitySlider->value(), 42);
        QCOMPARE(page.scaleSpin->value(), 120);
    }
};

// Provides main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestConvertPage)
#include "test_convert_page.moc"
