/*
 * Fits the main window to a given free area and checks its size and that its visible controls are
 * not cut off. Most sizes are passed in through fitToAvailableArea(), so small screens can be
 * tried on a larger one. The longest test walks from the home page into each kind's page, adds a
 * file, measures the controls with hiddenControls() and goes back, using one window per data row.
 * The language belongs to the whole process, so cleanup() resets it after each row.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QScreen>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

#include "app/app_settings.h"
#include "app/language_manager.h"
#include "ui/convert/convert_page.h"
#include "ui/home_page.h"
#include "ui/kalembrite.h"
#include "ui/language_change_broadcast.h"

// The main window on screens smaller than its usual 1280 x 800: it takes the
// free area, and every control of every kind's page can be reached.
class TestWindowOnSmallScreens : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

    // A file of the kind's first accepted type; its content does not matter here.
    QString fileFor(ConvertPage& page)
    {
        // The base name is fixed, so kinds with the same first extension share one file; opening
        // it for writing empties it first. A page that accepts nothing gives an empty string,
        // which the caller checks.
        const QStringList extensions = page.acceptedExtensions();
        if (extensions.isEmpty())
            return {};
        const QString path = dir.filePath(QStringLiteral("sample.") + extensions.first());
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write("not really a file of this type");
        return path;
    }

    // Controls shown in the window whose area is not all on screen.
    static QStringList hiddenControls(Kalembrite& window)
    {
        QStringList hidden;
        QList<QWidget*> controls;
        for (QAbstractButton* button : window.findChildren<QAbstractButton*>())
            controls << button;
        for (QComboBox* combo : window.findChildren<QComboBox*>())
            controls << combo;
        for (QLineEdit* edit : window.findChildren<QLineEdit*>()) {
            // The text field inside a spin box or an editable combo box is a line edit too; the
            // box around it is already in the list.
            if (!qobject_cast<QSpinBox*>(edit->parentWidget()) && !qobject_cast<QComboBox*>(edit->parentWidget()))
                controls << edit;
        }
        for (QSpinBox* spin : window.findChildren<QSpinBox*>())
            controls << spin;
        for (QWidget* control : std::as_const(controls)) {
            // Controls on a stacked page that is not current are not visible and are skipped. One
            // scrolled out of view still counts as visible, gets an empty region and is reported.
            if (!control->isVisible() || control->width() <= 0)
                continue;
            // The part that no parent (scroll area, page, window) cuts off.
            const QRect shown = control->visibleRegion().boundingRect();
            // A 120 x 30 button that loses 12 pixels at the bottom shows 120 x 18, which differs
            // from its own rectangle, so it is listed with both sizes.
            if (shown != control->rect()) {
                const auto* button = qobject_cast<QAbstractButton*>(control);
                hidden << QStringLiteral("%1 \"%2\" shows %3x%4 of %5x%6")
                              .arg(QString::fromLatin1(control->metaObject()->className()),
                                   button ? button->text() : control->objectName())
                              .arg(shown.width())
                              .arg(shown.height())
                              .arg(control->width())
                              .arg(control->height());
            }
        }
        return hidden;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        installLanguageChangeBroadcast();
        // As the application does at start-up.
        QFont font = QApplication::font();
        // Larger text needs more room, so the font is set before the first window is built and
        // laid out.
        font.setPointSizeF(font.pointSizeF() + 1);
        QApplication::setFont(font);
    }

    void cleanup() { LanguageManager::instance().setLanguage(QStringLiteral("zh_CN")); }

    // Width and height are limited separately, to 1280 and 800: a free area of 1358 x 732 gives
    // 1280 x 732, since only the height falls short.
    void windowTakesTheUsualSizeWhereItFits_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("large screen") << QSize(1912, 1044) << QSize(1280, 800);
        QTest::newRow("exactly enough") << QSize(1280, 800) << QSize(1280, 800);
        QTest::newRow("1366x768") << QSize(1358, 732) << QSize(1280, 732);
        QTest::newRow("1280x720") << QSize(1272, 684) << QSize(1272, 684);
    }

    void windowTakesTheUsualSizeWhereItFits()
    {
        QFETCH(QSize, available);
        QFETCH(QSize, expected);
        QCOMPARE(Kalembrite::fittingSize(available), expected);
        Kalembrite window;
        window.fitToAvailableArea(available);
        QCOMPARE(window.size(), expected);
        QCOMPARE(window.minimumSize(), expected);
    }

    void windowStartsWithinItsScreen()
    {
        Kalembrite window;
        const QSize free = window.screen()->availableGeometry().size();
        QCOMPARE(window.size(), Kalembrite::fittingSize(free));
        QVERIFY(window.minimumWidth() <= free.width() && window.minimumHeight() <= free.height());
    }

    // Sized for more room than its screen has, the shown window still lets
    // itself be made as small as the screen.
    void shownWindowAsksNoMoreThanItsScreen()
    {
        Kalembrite window;
        const QSize free = window.screen()->availableGeometry().size();
        window.fitToAvailableArea(free + QSize(300, 300));
        // Makes sure there is something to correct. With 800 x 600 free, the window is fitted for
        // 1100 x 900 and asks for 1100 x 800, too much both ways. From a free width of 1280 on,
        // the size limit may leave no excess, so the last condition lets the test go on.
        QVERIFY(window.minimumWidth() > free.width() || window.minimumHeight() > free.height()
                || free.width() >= 1280);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.minimumWidth() <= free.width());
        QVERIFY(window.minimumHeight() <= free.height());
    }

    void everyControlOfEveryKindIsOnScreen_data()
    {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QString>("language");
        // The free area inside a usual frame on a screen of that size.
        for (const char* language : {"zh_CN", "en_US"})
            QTest::addRow("1366x768 %s", language) << QSize(1358, 732) << QString::fromLatin1(language);
        // The narrowest, in the languages with the longest texts too.
        for (const char* language : {"zh_CN", "en_US", "de_DE", "fr_FR", "ru_RU"})
            QTest::addRow("1280x720 %s", language) << QSize(1272, 684) << QString::fromLatin1(language);
    }

    void everyControlOfEveryKindIsOnScreen()
    {
        QFETCH(QSize, available);
        QFETCH(QString, language);
        appSettings().clear();
        LanguageManager::instance().setLanguage(language);
        // A language without a catalogue falls back to Chinese, so without this check a row could
        // measure the wrong texts and still pass.
        QCOMPARE(LanguageManager::instance().currentLanguage(), language);
        Kalembrite window;
        window.fitToAvailableArea(available);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(window.width() <= available.width() && window.height() <= available.height());
        QCOMPARE(hiddenControls(window), QStringList());

        for (const HomePage::ButtonEntry& entry : window.home()->buttonEntries()) {
            entry.button->click();
            ConvertPage* page = window.page();
            QCOMPARE(window.stack()->currentWidget(), page);
            const QString sample = fileFor(*page);
            QVERIFY(!sample.isEmpty());
            page->addFiles({sample});
            QCOMPARE(page->fileTable->rowCount(), 1);
            // Lets pending layout and resize events run, so that the regions measured next belong
            // to the page with its file.
            QCoreApplication::processEvents();
            const QStringList hidden = hiddenControls(window);
            // QFAIL leaves the function, so a row stops at the first kind with cut-off controls
            // but names all of those found on its page.
            if (!hidden.isEmpty())
                QFAIL(qPrintable(ConvertPage::convertTypeTitle(entry.type) + QStringLiteral(": ")
                                 + hidden.join(QStringLiteral("; "))));
            page->backButton->click();
        }
    }
};

QTEST_MAIN(TestWindowOnSmallScreens)
#include "test_window_on_small_screens.moc"
