/*
 * Qt Test cases that put files into a ConvertPage by direct calls, folder scans, file dialogs and
 * drop events, then read the table cells, labels and messages that result. A test usually picks a
 * conversion kind first, because the kind decides which files are accepted, and then adds files
 * and compares rows. Messages, file dialogs and desktop opening can be replaced by lambdas that
 * record the call, so the tests needing them run without a modal window or an outside program.
 * File details arrive after addFiles has returned, so checks on them wait with waitForRowInfo or
 * QTRY_COMPARE. The tests share one temporary directory and keep apart by writing into subfolders
 * of their own.
 */
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QSignalSpy>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QUrl>
#include <QtTest>

#include "support/pdf_fixtures.h"
#include "support/pdf_lock_holder.h"
#include "ui/convert/convert_page.h"

#include <QElapsedTimer>

// How files come into the conversion page's table and what a row shows.
class TestConvertPageFiles : public QObject {
    Q_OBJECT

    struct Shown {
        // One message handed to the page's message sink. The lambdas fill it as {icon, title,
        // text}, so the member order matters.
        QMessageBox::Icon icon;
        QString title;
        QString text;
    };

    // Lives as long as the test object and is deleted with it. Files from one test stay there for
    // the later ones, so a test that scans a folder needs a folder no other test writes to.
    QTemporaryDir dir;

    // Writes size bytes of 'x' and returns the full path, or an empty string if the file can't be
    // opened. The content is never a valid picture, PDF or media stream, whatever the suffix says,
    // which is how the tests get files that can't be read.
    QString writeFile(const QString& name, qint64 size = 10)
    {
        const QString path = dir.filePath(name);
        // QFile creates the file but not its parent folders, so names such as "add/notes.txt" need
        // this first.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        file.write(QByteArray(size, 'x'));
        return path;
    }
    // Writes a real picture of the given size. QImage::save picks the format from the suffix, and
    // a failed save gives an empty path.
    QString writeImage(const QString& name, int width, int height)
    {
        const QString path = dir.filePath(name);
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        // A new QImage has uninitialised pixels, so it is filled before saving.
        image.fill(Qt::darkCyan);
        return image.save(path) ? path : QString();
    }
    // Switches the page to a conversion kind. applyConvertType takes no arguments, so both fields
    // have to be set before it runs.
    static void select(ConvertPage& page, int category, int type)
    {
        page.currentCategory = category;
        page.currentType = type;
        page.applyConvertType();
    }
    // Full paths in row order, read from the item data of column 0. Comparing with this list
    // therefore checks the order of the rows as well as their content.
    static QStringList listedPaths(const ConvertPage& page)
    {
        QStringList paths;
        for (int row = 0; row < page.fileTable->rowCount(); ++row)
            paths << page.fileTable->item(row, 0)->data(ConvertPage::PathRole).toString();
        return paths;
    }
    // Finds a button in the action cell, column 5. Index 0 opens the file, 1 opens a folder and 2
    // removes the row. An index out of range gives a null pointer, which callers don't check for.
    static QPushButton* rowButton(ConvertPage& page, int row, int index)
    {
        QList<QPushButton*> buttons = page.fileTable->cellWidget(row, 5)->findChildren<QPushButton*>();
        return buttons.value(index);
    }

private slots:
    // Qt Test runs this slot before the others and runs none of them if it fails, so the tests can
    // rely on the directory.
    void initTestCase()
    {
        QVERIFY(dir.isValid());
    }

    void addingFilesFiltersAndSkipsListedPaths()
    {
        ConvertPage page;
        QList<Shown> shown;
        page.setMessageSink([&](QMessageBox::Icon icon, const QString& title, const QString& text) {
            shown.append({icon, title, text});
        });
        const QString a = writeImage("add/a.png", 4, 3);
        const QString upper = writeImage("add/A.png", 4, 3);
        const QString jpeg = writeImage("add/photo.JPEG", 2, 2);
        const QString noSuffix = writeFile("add/README");
        const QString text = writeFile("add/notes.txt");

        // One call mixes two pictures with files of other types and a path given twice. The
        // unsuitable ones are dropped without a message because something could still be added.
        page.addFiles({a, noSuffix, jpeg, text, a});
        QCOMPARE(listedPaths(page), QStringList({a, jpeg}));
        QVERIFY(shown.isEmpty());
        // The page is never shown here, so isVisible would be false for every child. isHidden
        // reads the widget's own explicit state and works without a window.
        QVERIFY(!page.fileTable->isHidden());
        QVERIFY(page.dropArea->isHidden());

        // The same file again adds nothing and says nothing; another letter case is another path.
        page.addFiles({a, upper});
        QCOMPARE(listedPaths(page), QStringList({a, jpeg, upper}));
        QVERIFY(shown.isEmpty());

        // Now no file in the list is suitable, and only then does the user get a message.
        page.addFiles({noSuffix, text});
        QCOMPARE(page.fileTable->rowCount(), 3);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.at(0).title, QStringLiteral("提示"));
        QCOMPARE(shown.at(0).text, QStringLiteral("没有可添加的文件。请确认文件类型与当前转换功能匹配。"));

        // An empty list, as from a cancelled dialog, is not treated as a list without suitable
        // files, so the message count stays at 1.
        page.addFiles({});
        QCOMPARE(shown.size(), 1);
    }

    // Rows for acceptedFilesFollowTheKind, which Qt Test links by the _data suffix. The kinds are
    // cast to int to match the column type that QFETCH reads back.
    void acceptedFilesFollowTheKind_data()
    {
        QTest::addColumn<int>("category");
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accepted");
        using P = ConvertPage;
        QTest::newRow("gif-to-video takes gif") << int(P::Video) << int(P::GifToVideo) << "clip.gif" << true;
        QTest::newRow("gif-to-video refuses mp4") << int(P::Video) << int(P::GifToVideo) << "clip.mp4" << false;
        QTest::newRow("video refuses gif") << int(P::Video) << int(P::VideoToVideo) << "clip.gif" << false;
        QTest::newRow("video takes vob") << int(P::Video) << int(P::VideoCompress) << "clip.VOB" << true;
        QTest::newRow("audio takes opus") << int(P::Audio) << int(P::AudioToAudio) << "song.opus" << true;
        QTest::newRow("image takes heic") << int(P::Image) << int(P::ImageCompress) << "shot.heic" << true;
        QTest::newRow("image to pdf refuses ico") << int(P::FileToPdf) << int(P::ImageToPdf) << "icon.ico" << false;
        QTest::newRow("word to pdf takes docx") << int(P::FileToPdf) << int(P::WordToPdf) << "a.docx" << true;
        QTest::newRow("word to pdf refuses doc") << int(P::FileToPdf) << int(P::WordToPdf) << "a.doc" << false;
        QTest::newRow("excel to word takes xlsx") << int(P::WordConvert) << int(P::ExcelToWord) << "a.xlsx" << true;
        QTest::newRow("ppt to word refuses docx") << int(P::WordConvert) << int(P::PptToWord) << "a.docx" << false;
        QTest::newRow("pdf kinds take pdf") << int(P::PdfToFile) << int(P::PdfCompress) << "a.Pdf" << true;
        // The only dot is in the folder name "v1.pdf", so the suffix has to come from the last
        // path component, which has none here.
        QTest::newRow("dot in folder only") << int(P::PdfToFile) << int(P::PdfToWord) << "v1.pdf/file" << false;
        // Under FileToPdf, type 16 has no input formats, so even a.pdf is refused. Other tests use
        // the same pair for their fallback cases.
        QTest::newRow("file-to-pdf without kind") << int(P::FileToPdf) << 16 << "a.pdf" << false;
    }

    void acceptedFilesFollowTheKind()
    {
        QFETCH(int, category);
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(bool, accepted);
        ConvertPage page;
        select(page, category, type);
        // The test never creates this file, so the decision has to rest on the name alone.
        QCOMPARE(page.isAcceptedFile(QStringLiteral("/some/where/") + file), accepted);
    }

    void dialogFilters()
    {
        ConvertPage page;
        select(page, ConvertPage::Video, ConvertPage::GifToVideo);
        // For GIF to video the dialog offers the general video list as well as a GIF entry, which
        // is wider than what isAcceptedFile lets through. The filter only helps with picking, and
        // the kind still decides what is added.
        QVERIFY(page.fileDialogFilter().startsWith(QStringLiteral("所有视频文件 (*.mp4")));
        QVERIFY(page.fileDialogFilter().endsWith(QStringLiteral("GIF 文件 (*.gif);;所有文件 (*.*)")));
        select(page, ConvertPage::WordConvert, ConvertPage::PptToWord);
        QCOMPARE(page.fileDialogFilter(), QStringLiteral("PowerPoint 文件 (*.pptx);;所有文件 (*.*)"));
        select(page, ConvertPage::WordConvert, ConvertPage::WordToHtml);
        QCOMPARE(page.fileDialogFilter(), QStringLiteral("Word 文件 (*.docx);;所有文件 (*.*)"));
        select(page, ConvertPage::FileToPdf, ConvertPage::ExcelToPdf);
        QCOMPARE(page.fileDialogFilter(), QStringLiteral("Excel 文件 (*.xlsx);;所有文件 (*.*)"));
        // Without a kind of its own to describe, the filter falls back to a list of all supported
        // files.
        select(page, ConvertPage::FileToPdf, 16);
        QVERIFY(page.fileDialogFilter().startsWith(QStringLiteral("所有支持的文件 (*.pdf")));
        // Coming back from another category shows that the label is set anew on each switch.
        select(page, ConvertPage::Video, ConvertPage::GifToVideo);
        QCOMPARE(page.supportedFormatsLabel->text(), QStringLiteral("支持格式：GIF"));
    }

    // The files are written in the order b, A, c and expected as A, b, c, so the rows follow the
    // names and not the time of writing. The dot file and the picture in the subfolder are left
    // out.
    void folderScanIsOneLevelAndSorted()
    {
        ConvertPage page;
        QList<Shown> shown;
        page.setMessageSink([&](QMessageBox::Icon icon, const QString& title, const QString& text) {
            shown.append({icon, title, text});
        });
        const QString b = writeImage("scan/b.png", 2, 2);
        const QString a = writeImage("scan/A.jpg", 2, 2);
        const QString c = writeImage("scan/c.BMP", 2, 2);
        writeImage("scan/.hidden.png", 2, 2);
        writeImage("scan/sub/deep.png", 2, 2);
        writeFile("scan/notes.txt");

        page.addFolder(dir.filePath("scan"));
        QCOMPARE(listedPaths(page), QStringList({a, b, c}));
        QVERIFY(shown.isEmpty());

        writeFile("empty/notes.txt");
        page.addFolder(dir.filePath("empty"));
        QCOMPARE(shown.size(), 1);
        // The message names only the last part of the folder path, here "empty", and lists the
        // formats of the current kind.
        QCOMPARE(shown.at(0).text,
                 QStringLiteral("在文件夹 \"empty\" 中未找到支持的文件。\n\n当前支持的格式: "
                                "JPG, JPEG, PNG, BMP, TIF, TIFF, WEBP, GIF, ICO, TGA 等"));

        // The folder does hold pictures, but a kind without input formats gets its own message in
        // place of the one about nothing found.
        select(page, ConvertPage::FileToPdf, 16);
        page.addFolder(dir.filePath("scan"));
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(1).text, QStringLiteral("当前转换类型没有可识别的输入格式"));
    }

    void dialogsAndTheDropAreaClick()
    {
        ConvertPage page;
        page.resize(900, 600);
        page.show();
        // The click and the mapped position below depend on real widget geometry, so the window
        // must be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QString picked = writeImage("dialogs/picked.png", 3, 3);
        writeImage("dialogs/other.jpg", 3, 3);
        QStringList titles;
        QString folderAnswer;
        // Both lambdas capture by reference, so changing folderAnswer later changes what the next
        // folder dialog returns, and an empty string stands for cancel. The file dialog gives a
        // file only if it was passed the page's current filter, so the row count below checks the
        // filter too.
        page.setFileDialogs(
            [&](const QString& title, const QString& filter) {
                titles << title;
                return filter == page.fileDialogFilter() ? QStringList{picked} : QStringList{};
            },
            [&](const QString& title) {
                titles << title;
                return folderAnswer;
            });

        // A click anywhere in the empty drop area opens the file dialog.
        const QPoint corner = page.dropArea->mapTo(&page, QPoint(5, 5));
        // The corner is mapped to page coordinates before this click, while the drop area is still
        // laid out, and is used again once the area is hidden.
        QTest::mouseClick(page.dropArea, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
        QCOMPARE(titles, QStringList({"添加文件"}));
        QCOMPARE(page.fileTable->rowCount(), 1);
        // With rows listed, the drop area is gone and a click does nothing.
        QTest::mouseClick(&page, Qt::LeftButton, Qt::NoModifier, corner);
        QCOMPARE(titles.size(), 1);

        page.onAddFolder(); // cancelled
        QCOMPARE(page.fileTable->rowCount(), 1);
        folderAnswer = dir.filePath("dialogs");
        page.onAddFolder();
        // The folder holds picked.png and other.jpg. The first is already listed, so only one row
        // is added: 1 + 1 = 2.
        QCOMPARE(page.fileTable->rowCount(), 2);
        QCOMPARE(titles.mid(1), QStringList({"选择文件夹", "选择文件夹"}));

        // The browse button fills the output folder; cancelling keeps it.
        QPushButton* browse = page.findChild<QPushButton*>(QStringLiteral("browseBtn"));
        QVERIFY(browse);
        browse->click();
        QCOMPARE(page.outputDirEdit->text(), dir.filePath("dialogs"));
        folderAnswer.clear();
        browse->click();
        QCOMPARE(page.outputDirEdit->text(), dir.filePath("dialogs"));
        QCOMPARE(titles.last(), QStringLiteral("选择输出目录"));
    }

    void dropTakesAcceptedLocalFiles()
    {
        ConvertPage page;
        select(page, ConvertPage::PdfToFile, ConvertPage::PdfToTxt);
        const QString one = writeFile("drop/one.pdf");
        const QString two = writeFile("drop/two.pdf");
        const QString other = writeFile("drop/other.docx");

        QSignalSpy skipped(&page, &ConvertPage::droppedFilesSkipped);
        QMimeData refused;
        // A web address has no local path, so the page has nothing to take and must leave the drag
        // unaccepted.
        refused.setUrls({QUrl(QStringLiteral("https://example.org/x.pdf"))});
        QDragEnterEvent refusedEnter(QPoint(5, 5), Qt::CopyAction, &refused, Qt::LeftButton, Qt::NoModifier);
        // Starting from not accepted means that an accepted event afterwards can only be the work
        // of the page's handler.
        refusedEnter.setAccepted(false);
        QCoreApplication::sendEvent(&page, &refusedEnter);
        QVERIFY(!refusedEnter.isAccepted());

        // A file of another type is taken in, so that the drop can say it was skipped.
        QMimeData wrongType;
        wrongType.setUrls({QUrl::fromLocalFile(other)});
        QDragEnterEvent wrongEnter(QPoint(5, 5), Qt::CopyAction, &wrongType, Qt::LeftButton, Qt::NoModifier);
        wrongEnter.setAccepted(false);
        QCoreApplication::sendEvent(&page, &wrongEnter);
        QVERIFY(wrongEnter.isAccepted());
        // sendEvent delivers each event on its own and synchronously, so the drop has to be sent
        // separately from the drag enter, and its effect can be checked on the next line.
        QDropEvent wrongDrop(QPointF(5, 5), Qt::CopyAction, &wrongType, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &wrongDrop);
        QCOMPARE(listedPaths(page), QStringList());
        QCOMPARE(skipped.size(), 1);
        // The signal's first argument is the finished text, with the file name and the name of the
        // current kind in it.
        QCOMPARE(skipped.at(0).at(0).toString(), QStringLiteral("已跳过 other.docx：“PDF转TXT”不支持此类文件"));

        QMimeData mime;
        // The unsuitable file sits between two good ones. The good ones keep their drop order, two
        // before one, and the drop adds a single signal.
        mime.setUrls({QUrl::fromLocalFile(two), QUrl::fromLocalFile(other), QUrl::fromLocalFile(one)});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        enter.setAccepted(false);
        QCoreApplication::sendEvent(&page, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &drop);
        QCOMPARE(listedPaths(page), QStringList({two, one}));
        QCOMPARE(skipped.size(), 2);

        // Only accepted files: nothing to say.
        QMimeData good;
        // one.pdf is already in the table, so this also shows that a duplicate is not reported as
        // skipped.
        good.setUrls({QUrl::fromLocalFile(one)});
        QDropEvent goodDrop(QPointF(5, 5), Qt::CopyAction, &good, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&page, &goodDrop);
        QCOMPARE(skipped.size(), 2);
    }

    void rowContents()
    {
        ConvertPage page;
        // One byte below 1 MiB: 1048575 / 1024 is 1023.999, which rounds to 1024.00KB. The next
        // file is one byte larger and shows 1.00MB, so the unit is chosen from the byte count and
        // not from the rounded figure.
        const QString small = writeFile("rows/almost.png", 1048575);
        const QString exact = writeFile("rows/exact.tga", 1048576);
        const QString picture = writeImage("rows/picture.jpg", 64, 48);
        page.addFiles({small, exact, picture});
        // Row details are filled in after addFiles has returned, so reading the cells earlier
        // could still find placeholders.
        page.waitForRowInfo();
        QTableWidget* table = page.fileTable;
        QCOMPARE(table->rowCount(), 3);

        QTableWidgetItem* name = table->item(2, 0);
        QCOMPARE(name->text(), QStringLiteral("picture.jpg"));
        QCOMPARE(name->toolTip(), picture);
        QCOMPARE(name->checkState(), Qt::Checked);
        // The check mark can be changed by the user, but the name itself can't be edited in place.
        QVERIFY(name->flags() & Qt::ItemIsUserCheckable);
        QVERIFY(!(name->flags() & Qt::ItemIsEditable));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("1024.00KB"));
        QCOMPARE(table->item(1, 1)->text(), QStringLiteral("1.00MB"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("-")); // not a readable picture
        QCOMPARE(table->item(2, 2)->text(), QStringLiteral("64×48"));
        QCOMPARE(table->item(2, 3)->text(), QStringLiteral("JPG"));
        // exact.tga holds only 'x' bytes, so this text comes from the suffix and not from the
        // content.
        QCOMPARE(table->item(1, 3)->text(), QStringLiteral("TGA"));
        QCOMPARE(table->item(2, 3)->foreground().color(), QColor(QStringLiteral("#666666")));
        QProgressBar* bar = page.rowProgressBar(2);
        QVERIFY(bar);
        QCOMPARE(bar->value(), 0);
        // Qt replaces %p with the percentage, so the bar reads "0%" at the start.
        QCOMPARE(bar->format(), QStringLiteral("%p%"));
        // rowButton addresses these buttons by position, so adding or reordering one changes what
        // its indexes mean.
        QCOMPARE(page.fileTable->cellWidget(2, 5)->findChildren<QPushButton*>().size(), 3);
        QCOMPARE(rowButton(page, 2, 0)->toolTip(), QStringLiteral("打开原始文件"));
        QCOMPARE(rowButton(page, 2, 2)->toolTip(), QStringLiteral("删除"));

        // Images to PDF shows the picture size, and its header says so.
        select(page, ConvertPage::FileToPdf, ConvertPage::ImageToPdf);
        // Emptying the table makes the next file row 0 and keeps its path from being skipped as
        // already listed.
        page.onClearAll();
        page.addFiles({picture});
        page.waitForRowInfo();
        QCOMPARE(table->horizontalHeaderItem(2)->text(), QStringLiteral("尺寸"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("64×48"));

        select(page, ConvertPage::WordConvert, ConvertPage::WordToHtml);
        page.onClearAll();
        page.addFiles({writeFile("rows/letter.docx", 2048)});
        page.waitForRowInfo();
        // 2048 / 1024 gives exactly 2.00KB.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("2.00KB"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("-"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("DOCX"));

        // Media rows without a readable stream: no duration, the suffix as format.
        select(page, ConvertPage::Audio, ConvertPage::AudioToAudio);
        page.onClearAll();
        page.addFiles({writeFile("rows/noise.flac", 100)});
        page.waitForRowInfo();
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("-"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("FLAC"));
    }

    void pdfRowsShowTheirPageCount()
    {
        ConvertPage page;
        page.currentCategory = ConvertPage::PdfToFile;
        page.currentType = ConvertPage::PdfToWord;
        page.applyConvertType();
        const QString three = dir.filePath("pdf/three.pdf");
        QDir().mkpath(dir.filePath("pdf"));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(3), three));
        const QString locked = dir.filePath("pdf/locked.pdf");
        // The copy needs a password to open, so its pages can't be counted.
        QVERIFY(PdfFixtures::encrypt(three, locked, QStringLiteral("user"), QStringLiteral("owner"), 256));
        const QString damaged = writeFile("pdf/damaged.pdf", 300);
        page.addFiles({three, locked, damaged});
        // Polls while running the event loop, since the page count is read in the background.
        QTRY_COMPARE(page.fileTable->item(0, 2)->text(), QStringLiteral("3"));
        QCOMPARE(page.fileTable->item(0, 3)->text(), QStringLiteral("PDF"));
        // The locked and the damaged file show "-" for the count and raise no error here, while
        // the format column still says PDF from the suffix.
        QCOMPARE(page.fileTable->item(1, 2)->text(), QStringLiteral("-"));
        QCOMPARE(page.fileTable->item(2, 2)->text(), QStringLiteral("-"));
        QCOMPARE(page.fileTable->item(2, 3)->text(), QStringLiteral("PDF"));
    }

    void addingAPdfWhileTheLockIsHeldDoesNotBlock()
    {
        ConvertPage page;
        page.currentCategory = ConvertPage::PdfToFile;
        page.currentType = ConvertPage::PdfToTxt;
        page.applyConvertType();
        QDir().mkpath(dir.filePath("busy"));
        const QString first = dir.filePath("busy/first.pdf");
        const QString second = dir.filePath("busy/second.pdf");
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(2), first));
        QVERIFY(PdfFixtures::write(PdfFixtures::numberedPages(4), second));

        // Another thread holds the PDF lock, as a running PDF conversion does.
        PdfLockHolder converter;
        // Without this wait the files could be added before the other thread has the lock, and the
        // test would show nothing.
        QVERIFY(converter.waitUntilHeld(5000));
        QElapsedTimer timer;
        timer.start();
        page.addFiles({first, second});
        // The lock is released further down on this same thread, so an addFiles that waited for it
        // could not get it in the meantime. The limit is generous to allow for slow machines.
        QVERIFY(timer.elapsed() < 2000);
        QCOMPARE(page.fileTable->rowCount(), 2);
        QCOMPARE(page.fileTable->item(0, 2)->text(), QStringLiteral("-"));
        // A row removed while it waits is simply forgotten.
        page.fileTable->removeRow(0);
        // Lets events run while the lock is still held. second.pdf, now row 0, must not have a
        // count yet.
        QTest::qWait(300);
        QCOMPARE(page.fileTable->item(0, 2)->text(), QStringLiteral("-"));
        converter.release();
        // 4 is the page count of second.pdf, which was added as row 1 and moved to row 0. A result
        // matched by its old row number would miss it, and a 2 would mean that the removed file's
        // result had landed here.
        QTRY_COMPARE(page.fileTable->item(0, 2)->text(), QStringLiteral("4"));
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        // Zero and negative lengths are shown as unknown.
        QTest::newRow("zero") << qint64(0) << "-";
        QTest::newRow("negative") << qint64(-5) << "-";
        // Milliseconds are cut off, not rounded: 999 gives 0 seconds, and 59999 below gives 59.
        QTest::newRow("under a second") << qint64(999) << "00:00";
        QTest::newRow("just under a minute") << qint64(59999) << "00:59";
        // 754 seconds are 12 * 60 + 34.
        QTest::newRow("minutes") << qint64(754000) << "12:34";
        QTest::newRow("just under an hour") << qint64(3599999) << "59:59";
        // The hour part appears from exactly 3600000 ms. One millisecond less still gives 59:59.
        QTest::newRow("one hour") << qint64(3600000) << "01:00:00";
        // 101 hours, 2 minutes and 3 seconds. Hours neither wrap at 24 nor stop at two digits.
        QTest::newRow("long") << qint64(((101 * 60 + 2) * 60 + 3) * 1000LL) << "101:02:03";
    }

    void durations()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(ConvertPage::formatDuration(ms), text);
    }

    void removingRowsBringsBackTheDropArea()
    {
        ConvertPage page;
        page.addFiles({writeImage("remove/a.png", 2, 2), writeImage("remove/b.png", 2, 2),
                       writeImage("remove/c.png", 2, 2)});
        // A button that belongs to no row gives -1, as does an id that is no longer listed.
        QCOMPARE(page.rowOfActionButton(nullptr), -1);
        QCOMPARE(page.rowOfActionButton(rowButton(page, 1, 2)), 1);

        // These two slots work on the check marks, which are separate from the table's row
        // selection used further down.
        page.onDeselectAll();
        QCOMPARE(page.fileTable->item(2, 0)->checkState(), Qt::Unchecked);
        page.onSelectAll();
        QCOMPARE(page.fileTable->item(2, 0)->checkState(), Qt::Checked);

        // Reads the id stored with the row's first item. Unlike the row number, it stays the same
        // when rows above are removed.
        const auto idOf = [&](int row) {
            return page.fileTable->item(row, 0)->data(ConvertPage::RowIdRole).toULongLong();
        };
        const quint64 first = idOf(0);
        const quint64 second = idOf(1);
        const quint64 third = idOf(2);
        QVERIFY(first != second && second != third);

        page.fileTable->selectRow(1);
        // Removes the selected row b. Row c is still checked and stays, so the check mark plays no
        // part in this.
        page.onRemoveSelected();
        // Identities follow their rows.
        QCOMPARE(page.rowOfId(first), 0);
        QCOMPARE(page.rowOfId(second), -1);
        QCOMPARE(page.rowOfId(third), 1);
        QCOMPARE(page.fileTable->rowCount(), 2);
        QVERIFY(listedPaths(page).at(1).endsWith(QStringLiteral("c.png")));

        // Buttons find their row at click time, so they still work after removals.
        rowButton(page, 1, 2)->click();
        // The clicked button belongs to c, which was added as row 2 and had moved up to row 1. A
        // row number stored when the button was made would be wrong by now.
        QCOMPARE(page.fileTable->rowCount(), 1);
        QVERIFY(listedPaths(page).at(0).endsWith(QStringLiteral("a.png")));
        // One row is left, so the table stays. Only removing the last one brings the drop area
        // back.
        QVERIFY(page.dropArea->isHidden());
        rowButton(page, 0, 2)->click();
        QCOMPARE(page.fileTable->rowCount(), 0);
        QVERIFY(!page.dropArea->isHidden());
        QVERIFY(page.fileTable->isHidden());

        page.addFiles({writeImage("remove/d.png", 2, 2)});
        page.onClearAll();
        QCOMPARE(page.fileTable->rowCount(), 0);
        QVERIFY(!page.dropArea->isHidden());
    }

    void rowButtonsOpenFileAndFolder()
    {
        // Stored before the page is built, so that the page could pick it up. The default folder
        // exists too, which means that opening the file's own folder below is a real choice
        // between the two.
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite"))
            .setValue(QStringLiteral("settings/defaultOutputDir"), dir.filePath("default-out"));
        QDir().mkpath(dir.filePath("default-out"));
        ConvertPage page;
        QList<QUrl> opened;
        QList<Shown> shown;
        // Records the address and returns true to report success, so no outside program starts.
        page.setDesktopOpener([&](const QUrl& url) { opened.append(url); return true; });
        page.setMessageSink([&](QMessageBox::Icon icon, const QString& title, const QString& text) {
            shown.append({icon, title, text});
        });
        const QString image = writeImage("open/a.png", 2, 2);
        page.addFiles({image});

        rowButton(page, 0, 0)->click();
        rowButton(page, 0, 1)->click(); // the file's folder, not the settings' default
        QCOMPARE(opened, QList<QUrl>({QUrl::fromLocalFile(image), QUrl::fromLocalFile(dir.filePath("open"))}));

        page.outputDirEdit->setText(dir.filePath("default-out"));
        // A folder in the output field takes precedence over the file's own folder, and the field
        // is read at click time.
        rowButton(page, 0, 1)->click();
        QCOMPARE(opened.last(), QUrl::fromLocalFile(dir.filePath("default-out")));

        page.outputDirEdit->setText(dir.filePath("missing"));
        rowButton(page, 0, 1)->click();
        // The row stays listed after its file is gone, so the button has to check the disk when it
        // is clicked.
        QFile::remove(image);
        rowButton(page, 0, 0)->click();
        // Two openings at first and one for the output folder make 3. The last two clicks only
        // produce messages.
        QCOMPARE(opened.size(), 3);
        QCOMPARE(shown.size(), 2);
        QCOMPARE(shown.at(0).icon, QMessageBox::Warning);
        QCOMPARE(shown.at(0).text, QStringLiteral("目录不存在：%1").arg(dir.filePath("missing")));
        QCOMPARE(shown.at(1).text, QStringLiteral("文件不存在：%1").arg(image));
        // QSettings outlives the process, so the key is taken out again.
        QSettings(QStringLiteral("Tovik"), QStringLiteral("Kalembrite")).remove(QStringLiteral("settings/defaultOutputDir"));
    }
};

// Supplies main with the application object that widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestConvertPageFiles)
#include "test_convert_page_files.moc"
