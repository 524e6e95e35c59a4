/*
 * Drives the collapsible panels and their stack through header clicks, direct calls and the
 * property system, and checks height, visibility, styles and signals. The open flag changes as
 * soon as a panel is told to change, while the height and the hiding of the body follow an
 * animation, and the signals come at its end. The tests therefore check the flag at once and wait
 * for the rest. Two of them cut into a running animation to prove that the last request wins.
 */
#include <QLabel>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include "ui/mini_stack.h"
#include "ui/mini_stack_panel.h"

namespace {

// A panel whose content is one fixed-height block, so the open height is known.
void fillContent(MiniStackPanel* panel, int height)
{
    // The zero margins matter: with them the measured content height is exactly the block's
    // height, so a test that passes 120 can expect 120.
    auto* layout = new QVBoxLayout(panel->contentWidget());
    layout->setContentsMargins(0, 0, 0, 0);
    auto* block = new QWidget(panel->contentWidget());
    block->setFixedHeight(height);
    layout->addWidget(block);
}

// Moves the panel's running animation a third of its way on, whatever the
// machine's load, and lets it run on: the next transition starts mid-way.
void holdAnimationHalfway(MiniStackPanel& panel)
{
    // The animation is found as a child object of the panel. A failed QVERIFY here records the
    // failure but returns from this helper only; the calling test would carry on.
    auto* animation = panel.findChild<QPropertyAnimation*>();
    QVERIFY(animation);
    animation->pause();
    // 60 ms of the 180 ms run. Pausing first keeps the clock from moving between the jump and the
    // resume. The callers then expect a height strictly between 0 and the full 90, not an exact
    // value, so the easing curve doesn't matter.
    animation->setCurrentTime(60);
    animation->resume();
}

// Takes the first argument of every recorded emission, oldest first, so one comparison checks the
// number, the order and the values of the signals.
QList<bool> spyValues(const QSignalSpy& spy)
{
    QList<bool> values;
    for (const QList<QVariant>& call : spy)
        values.append(call.at(0).toBool());
    return values;
}

} // namespace

// Each slot builds its own stack or panel, so no state passes from one test to another. A slot
// whose name ends in _data supplies the rows for the slot of the same name, which then runs once
// per row.
class TestMiniStack : public QObject {
    Q_OBJECT
private slots:
    void newPanelIsCollapsedAndHidden();
    void headerClickAnimatesOpenThenClosed();
    void signalsArriveInOrderAfterAnimation();
    void sameStateEmitsNothing();
    void negativeContentHeightBecomesZero();
    void panelWithoutLayoutStaysClosed();
    void stylesFollowState();
    void reopenDuringCloseAnimationEndsOpen_data();
    void reopenDuringCloseAnimationEndsOpen();
    void closeDuringOpenAnimationEndsClosed();
    void exclusiveStackClosesOthers_data();
    void exclusiveStackClosesOthers();
};

void TestMiniStack::newPanelIsCollapsedAndHidden()
{
    MiniStack stack;
    MiniStackPanel* panel = stack.addPanel(QStringLiteral("Title"), QIcon());
    QCOMPARE(stack.objectName(), QStringLiteral("miniStack"));
    QCOMPARE(panel->objectName(), QStringLiteral("miniStackPanel"));
    // The stack is the panel's Qt parent and so deletes it; tests must not delete a panel they got
    // from addPanel.
    QCOMPARE(panel->parent(), &stack);
    QCOMPARE(stack.panels(), QList<MiniStackPanel*>{panel});
    QVERIFY(!stack.exclusive());
    QVERIFY(!panel->expanded());
    QCOMPARE(panel->contentHeight(), 0);
    // Closed means two things together: a maximum height of zero and a body that is explicitly
    // hidden.
    QCOMPARE(panel->body()->maximumHeight(), 0);
    QVERIFY(panel->body()->isHidden());
    QCOMPARE(panel->titleLabel()->text(), QStringLiteral("Title"));
    QCOMPARE(panel->contentWidget()->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

void TestMiniStack::headerClickAnimatesOpenThenClosed()
{
    MiniStack stack;
    MiniStackPanel* panel = stack.addPanel(QStringLiteral("Title"), QIcon());
    fillContent(panel, 120);
    stack.resize(400, 300);
    // The stack has to be shown here, because isVisible() is true only if the ancestors are
    // visible too.
    stack.show();

    QSignalSpy toggled(panel, &MiniStackPanel::toggled);
    QTest::mouseClick(panel->header(), Qt::LeftButton);
    // The flag has already flipped when the click returns, though the body is still growing.
    QVERIFY(panel->expanded());
    QVERIFY(panel->body()->isVisible());
    QVERIFY(toggled.isEmpty()); // only when the animation has finished
    QTRY_COMPARE_WITH_TIMEOUT(toggled.size(), 1, 2000);
    QCOMPARE(panel->contentHeight(), 120);
    QCOMPARE(panel->body()->maximumHeight(), 120);

    QTest::mouseClick(panel->header(), Qt::LeftButton);
    QVERIFY(!panel->expanded());
    QVERIFY(panel->body()->isVisible()); // still shrinking
    QTRY_COMPARE_WITH_TIMEOUT(toggled.size(), 2, 2000);
    // The hidden state is checked without a further wait, so the body must be hidden by the time
    // toggled is seen.
    QVERIFY(panel->body()->isHidden());
    QCOMPARE(panel->contentHeight(), 0);
    QCOMPARE(spyValues(toggled), (QList<bool>{true, false}));
}

void TestMiniStack::signalsArriveInOrderAfterAnimation()
{
    // This panel is never shown. Such tests ask for isHidden(), which reports an explicit hide and
    // doesn't depend on the parent being on screen.
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    fillContent(&panel, 50);
    QStringList order;
    connect(&panel, &MiniStackPanel::expandedChanged, this,
            [&order](bool e) { order << QStringLiteral("expandedChanged(%1)").arg(e); });
    connect(&panel, &MiniStackPanel::toggled, this,
            [&order](bool e) { order << QStringLiteral("toggled(%1)").arg(e); });

    QElapsedTimer timer;
    timer.start();
    panel.setExpanded(true, true);
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 2000);
    // The limit of 150 leaves 30 ms for timer inaccuracy, yet still catches signals sent at the
    // start of the animation.
    QVERIFY2(timer.elapsed() >= 150, "the signals come when the 180 ms animation ends");
    QCOMPARE(order, (QStringList{QStringLiteral("expandedChanged(1)"), QStringLiteral("toggled(1)")}));

    order.clear();
    panel.setExpanded(false, false);
    // No wait here: without animation both signals, in the same order, must have arrived before
    // setExpanded() returns.
    QCOMPARE(order, (QStringList{QStringLiteral("expandedChanged(0)"), QStringLiteral("toggled(0)")}));
    QVERIFY(panel.body()->isHidden());
}

void TestMiniStack::sameStateEmitsNothing()
{
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    fillContent(&panel, 40);
    QSignalSpy changed(&panel, &MiniStackPanel::expandedChanged);
    // Of the four calls just the third changes the state. The first two ask a closed panel to
    // close and the last asks an open one to open, so a single signal is expected whether or not
    // animation is requested.
    panel.setExpanded(false, false);
    panel.setExpanded(false, true);
    panel.setExpanded(true, false);
    panel.setExpanded(true, true);
    // Longer than the 180 ms animation, so a signal wrongly sent by a late animation would still
    // be counted.
    QTest::qWait(250);
    QCOMPARE(changed.size(), 1);
    QCOMPARE(panel.contentHeight(), 40);
}

void TestMiniStack::negativeContentHeightBecomesZero()
{
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    // Set through the property system, the way an animation writes it. The setter clamps -5 to 0,
    // whereas 33 is kept and passed on as the body's maximum height.
    panel.setProperty("contentHeight", -5);
    QCOMPARE(panel.contentHeight(), 0);
    QCOMPARE(panel.property("contentHeight").toInt(), 0);
    panel.setProperty("contentHeight", 33);
    QCOMPARE(panel.body()->maximumHeight(), 33);
}

void TestMiniStack::panelWithoutLayoutStaysClosed()
{
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    // Without a layout there is nothing to measure, so the target height is 0. Opening still sets
    // the flag and still emits toggled, but the body stays hidden.
    QCOMPARE(panel.measureContentHeight(), 0);
    QSignalSpy toggled(&panel, &MiniStackPanel::toggled);
    panel.setExpanded(true, true);
    QTRY_COMPARE_WITH_TIMEOUT(toggled.size(), 1, 2000);
    QVERIFY(panel.expanded());
    QVERIFY(panel.body()->isHidden());
    QCOMPARE(panel.contentHeight(), 0);
}

void TestMiniStack::stylesFollowState()
{
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    fillContent(&panel, 30);
    auto* shell = panel.findChild<QFrame*>(QStringLiteral("miniStackPanelShell"));
    QVERIFY(shell);
    auto* arrow = [&panel]() -> QLabel* {
        // The arrow is recognised by its 16 by 16 size, which tells it from other labels in the
        // header. A change to the arrow's size breaks this search.
        for (QLabel* label : panel.header()->findChildren<QLabel*>()) {
            if (label->size() == QSize(16, 16))
                return label;
        }
        return nullptr;
    }();
    QVERIFY(arrow);
    auto arrowImage = [](const char* path) {
        // Scaled with the same size and modes the panel's pixmap must have, since the images are
        // compared by content and another scaling mode could change pixels.
        return QPixmap(QString::fromLatin1(path))
            .scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            .toImage();
    };
    const QImage downArrow = arrowImage(":/resources/arrow_down.png");
    const QImage upArrow = arrowImage(":/resources/arrow_up.png");
    // Guards the comparisons below: two images that failed to load would be equal, and identical
    // arrows would hide a missing switch.
    QVERIFY(!downArrow.isNull() && !upArrow.isNull());
    QVERIFY(downArrow != upArrow);

    QVERIFY(panel.header()->styleSheet().contains(QLatin1String("background: #b0bcc9;")));
    QVERIFY(panel.header()->styleSheet().contains(QLatin1String("color: #0f172a;")));
    QVERIFY(panel.header()->styleSheet().contains(QLatin1String(":hover { background: #9aaaba; }")));
    QVERIFY(shell->styleSheet().contains(QLatin1String("border: 1px solid #a8b8c8;")));
    QVERIFY(panel.titleLabel()->styleSheet().contains(QLatin1String("color: #0f172a;")));
    QCOMPARE(arrow->pixmap().toImage(), downArrow);

    panel.setExpanded(true, false);
    QVERIFY(panel.header()->styleSheet().contains(QLatin1String("background: #5b9ae8;")));
    QVERIFY(panel.header()->styleSheet().contains(QLatin1String("color: #f8fafc;")));
    QVERIFY(panel.header()->styleSheet().contains(QLatin1String(":hover { background: #4a88dc; }")));
    QVERIFY(shell->styleSheet().contains(QLatin1String("border: 1px solid #3b82f6;")));
    QVERIFY(shell->styleSheet().contains(QLatin1String("background: #ffffff;")));
    QVERIFY(panel.body()->styleSheet().contains(QLatin1String("border-top: 1px solid #3b82f6;")));
    QCOMPARE(panel.contentWidget()->styleSheet(), QStringLiteral("background: #ffffff;"));
    QCOMPARE(arrow->pixmap().toImage(), upArrow);
}

void TestMiniStack::reopenDuringCloseAnimationEndsOpen_data()
{
    QTest::addColumn<bool>("animateReopen");
    QTest::newRow("animated") << true;
    QTest::newRow("at once") << false;
}

void TestMiniStack::reopenDuringCloseAnimationEndsOpen()
{
    QFETCH(bool, animateReopen);
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    fillContent(&panel, 90);
    // Opened before the spy exists, so this opening isn't among the recorded signals.
    panel.setExpanded(true, false);
    QSignalSpy toggled(&panel, &MiniStackPanel::toggled);

    panel.setExpanded(false, true);
    holdAnimationHalfway(panel); // the closing animation is under way
    QVERIFY(panel.contentHeight() > 0 && panel.contentHeight() < 90);
    panel.setExpanded(true, animateReopen);
    QTRY_COMPARE_WITH_TIMEOUT(toggled.size(), 1, 2000);
    QTest::qWait(300); // past the end the closing animation would have had
    QVERIFY(panel.expanded());
    QVERIFY(!panel.body()->isHidden());
    QCOMPARE(panel.contentHeight(), 90);
    // The interrupted closing must leave no toggled(false) behind; the reopening alone reports, in
    // both rows.
    QCOMPARE(spyValues(toggled), QList<bool>{true});
}

void TestMiniStack::closeDuringOpenAnimationEndsClosed()
{
    MiniStackPanel panel(QStringLiteral("T"), QIcon());
    fillContent(&panel, 90);
    QSignalSpy toggled(&panel, &MiniStackPanel::toggled);
    panel.setExpanded(true, true);
    holdAnimationHalfway(panel);
    QVERIFY(panel.contentHeight() > 0 && panel.contentHeight() < 90);
    panel.setExpanded(false, true);
    // Waits for the body rather than the signal; the single false below then shows that the
    // abandoned opening never reported true.
    QTRY_VERIFY_WITH_TIMEOUT(panel.body()->isHidden(), 2000);
    QVERIFY(!panel.expanded());
    QCOMPARE(panel.contentHeight(), 0);
    QCOMPARE(spyValues(toggled), QList<bool>{false});
}

void TestMiniStack::exclusiveStackClosesOthers_data()
{
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<bool>("firstStaysOpen");
    // Both rows open the same two panels; in the exclusive one, opening the second must close the
    // first.
    QTest::newRow("independent") << false << true;
    QTest::newRow("exclusive") << true << false;
}

void TestMiniStack::exclusiveStackClosesOthers()
{
    QFETCH(bool, exclusive);
    QFETCH(bool, firstStaysOpen);
    MiniStack stack;
    stack.setExclusive(exclusive);
    MiniStackPanel* first = stack.addPanel(QStringLiteral("A"), QIcon());
    MiniStackPanel* second = stack.addPanel(QStringLiteral("B"), QIcon());
    fillContent(first, 30);
    fillContent(second, 30);
    first->setExpanded(true, false);
    second->setExpanded(true, false);
    QCOMPARE(first->expanded(), firstStaysOpen);
    // The flag is compared at once, but the first panel's body may need time to close, so its
    // hiding is retried for up to two seconds.
    QTRY_COMPARE_WITH_TIMEOUT(first->body()->isHidden(), !firstStaysOpen, 2000);
    QVERIFY(second->expanded());
}

QTEST_MAIN(TestMiniStack)
#include "test_mini_stack.moc"
