/*
 * Fills a page with collapsible sections of conversion kinds and emits typeSelected when one of
 * their buttons is clicked. The groups and kinds come from the catalogue: setupUi walks it once,
 * addSection opens a panel for a group and fillSection puts its buttons into a grid. While
 * building, the page records each panel with its category and each button with its type.
 * retranslateUi later walks these two lists to look the texts up again, so a language change
 * alters texts without rebuilding widgets.
 */
#include "ui/home_page.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "jobs/catalogue/conversion_catalogue.h"
#include "jobs/catalogue/convert_type_icon.h"
#include "ui/mini_stack.h"
#include "ui/mini_stack_panel.h"

using Kinds = KalembriteKinds;

namespace {

constexpr int buttonsPerRow = 7;
// Horizontal padding and border of a kind button, and the gap between its icon and text.
constexpr int typeButtonPadding = 13;
constexpr int typeButtonIconGap = 6;
const char* const expandDefaultProperty = "kmExpandDefault";

// The 12px side padding and the 1px border here add up to typeButtonPadding (13).
// setTypeButtonText computes the room for text from that constant, so change the two together.
const QString typeButtonStyle = QStringLiteral(
    "QPushButton {  background: #ffffff;  border: 1px solid #dbe3ee;  border-radius: 8px;  padding: 6px 12px;  "
    "font-size: 13px;  color: #334155;  text-align: left;}"
    "QPushButton:hover {  border-color: #2563eb;  background: #eff6ff;  color: #1d4ed8;}"
    "QPushButton:pressed {  background: #dbeafe;  color: #1e40af;}");

} // namespace

HomePage::HomePage(QWidget* parent) : QWidget(parent)
{
    setupUi();
}

HomePage::~HomePage() = default;

// The catalogue holds source texts, and tr() looks them up at run time in this class's translation
// context. A category the catalogue doesn't know gives an empty title.
QString HomePage::sectionTitle(int category) const
{
    const Varnethert::ConversionGroup* group = Varnethert::conversionGroup(category);
    return group ? tr(group->sectionTitle) : QString();
}

QString HomePage::kindText(int type) const
{
    const Varnethert::ConversionKind* kind = Varnethert::conversionKind(type);
    return kind ? tr(kind->homeLabel) : QString();
}

void HomePage::setupUi()
{
    setStyleSheet(QStringLiteral("background: transparent;"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(36, 24, 36, 24);
    layout->setSpacing(14);

    titleLabel = new QLabel(tr("选择转换功能"), this);
    titleLabel->setStyleSheet(
        QStringLiteral("font-size: 24px; font-weight: 700; color: #0f172a; padding-bottom: 2px;"));
    layout->addWidget(titleLabel);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    // The rows of seven buttons fit beside the vertical scroll bar within the
    // content's right margin; a horizontal bar would only scroll that margin.
    scrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scrollArea->setStyleSheet(QStringLiteral("background: transparent;"));
    layout->addWidget(scrollArea, 1);

    auto* scrollContent = new QWidget(scrollArea);
    scrollContent->setStyleSheet(QStringLiteral("background: transparent;"));
    auto* contentLayout = new QVBoxLayout(scrollContent);
    contentLayout->setContentsMargins(0, 0, 8, 0);
    contentLayout->setSpacing(0);
    sectionStack = new MiniStack(scrollContent);
    sectionStack->setExclusive(false);
    contentLayout->addWidget(sectionStack);
    contentLayout->addStretch();
    // The sections added below still enlarge the content, because the scroll area was made
    // widget-resizable and follows the content's size hint.
    scrollArea->setWidget(scrollContent);

    // Sections and buttons appear in catalogue order. The texts are fetched through the same two
    // lookups that retranslateUi uses, so both paths show the same wording.
    for (const Varnethert::ConversionGroup& group : Varnethert::conversionGroups()) {
        MiniStackPanel* panel = addSection(iconResourcePath(group.iconKey), sectionTitle(group.category),
                                           group.category, group.expandedAtStart);
        QList<KindText> kinds;
        for (const Varnethert::ConversionKind* kind : Varnethert::kindsOfGroup(group.category))
            kinds.append({Kinds::ConvertType(kind->type), kindText(kind->type)});
        fillSection(panel, group.category, kinds);
    }
}

MiniStackPanel* HomePage::addSection(const QString& iconPath, const QString& title, int category,
                                     bool expandByDefault)
{
    MiniStackPanel* panel = sectionStack->addPanel(title, QIcon(iconPath));
    sections.append({category, panel});
    // Kept on the panel because fillSection has to put the buttons in before it may act on this
    // wish.
    panel->setProperty(expandDefaultProperty, expandByDefault);
    return panel;
}

void HomePage::fillSection(MiniStackPanel* panel, int category, const QList<KindText>& kinds)
{
    auto* grid = new QGridLayout;
    grid->setContentsMargins(12, 10, 12, 14);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);

    QWidget* content = panel->contentWidget();
    for (int i = 0; i < kinds.size(); ++i) {
        QPushButton* button = makeTypeButton(content, category, kinds[i].type, convertTypeIcon(kinds[i].type),
                                             kinds[i].text);
        // Fills row by row: with seven per row, the button at index 9 lands in row 1, column 2.
        grid->addWidget(button, i / buttonsPerRow, i % buttonsPerRow, Qt::AlignLeft | Qt::AlignTop);
    }
    for (int column = 0; column < buttonsPerRow; ++column)
        grid->setColumnStretch(column, 0);
    // The empty eighth column takes all spare width, so the buttons stay packed at the left
    // instead of spreading out.
    grid->setColumnStretch(buttonsPerRow, 1);

    // QWidget::setLayout refuses a second layout, so one the panel already has must go first.
    // Deleting null does nothing.
    delete content->layout();
    content->setLayout(grid);

    // The height can be measured only now that the new grid is in place; a panel that is already
    // open would otherwise keep the height of its former content.
    if (panel->expanded())
        panel->setContentHeight(panel->measureContentHeight());
    if (panel->property(expandDefaultProperty).toBool())
        panel->setExpanded(true, false);
}

// The size, icon size and style must be set before setTypeButtonText runs, since it derives the
// room for the text from them. The button is also recorded for retranslateUi.
QPushButton* HomePage::makeTypeButton(QWidget* parent, int category, KalembriteKinds::ConvertType type,
                                      const QString& iconPath, const QString& text)
{
    auto* button = new QPushButton(parent);
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(156, 60);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setIcon(QIcon(iconPath));
    button->setIconSize(QSize(32, 32));
    button->setStyleSheet(typeButtonStyle);
    setTypeButtonText(button, text);
    buttons.append({category, type, button});
    connect(button, &QPushButton::clicked, this, [this, category, type] {
        emit typeSelected(static_cast<Kinds::ConvertCategory>(category), type);
    });
    return button;
}

// Tries each space as the break and keeps the one whose longer line is shortest. For a text 150
// pixels wide and a width of 92, breaks giving 40/106 and 90/56 compare as 106 and 90, so the
// second wins. There are at most two lines, and a text without spaces comes back whole even when
// it is too wide.
QString HomePage::wrapToWidth(const QString& text, const QFontMetrics& metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    QString best = text;
    int bestWidest = metrics.horizontalAdvance(text);
    for (int i = text.indexOf(QLatin1Char(' ')); i > 0; i = text.indexOf(QLatin1Char(' '), i + 1)) {
        const QString first = text.left(i);
        const QString second = text.mid(i + 1);
        const int widest = qMax(metrics.horizontalAdvance(first), metrics.horizontalAdvance(second));
        // The strict comparison keeps the earlier break on a tie.
        if (widest < bestWidest) {
            bestWidest = widest;
            best = first + QLatin1Char('\n') + second;
        }
    }
    return best;
}

void HomePage::setTypeButtonText(QPushButton* button, const QString& text)
{
    // A kind's name in some languages is longer than the fixed button has
    // room for beside its icon; it then takes two lines instead of being cut.
    button->ensurePolished();
    // With the sizes from makeTypeButton this is 156 - 26 - 32 - 6 = 92 pixels. The metrics are
    // right only after ensurePolished above has applied the style sheet's 13px font.
    const int room = button->width() - 2 * typeButtonPadding - button->iconSize().width() - typeButtonIconGap;
    const QString shown = wrapToWidth(text, button->fontMetrics(), room);
    button->setText(shown);
    // A wrapped text gets its one-line form as a tool tip. Setting an empty one otherwise removes
    // the tip left by a longer text of the previous language.
    button->setToolTip(shown == text ? QString() : text);
}

void HomePage::retranslateUi()
{
    titleLabel->setText(tr("选择转换功能"));
    for (const SectionEntry& entry : sections)
        entry.panel->titleLabel()->setText(sectionTitle(entry.category));
    // Goes through the wrapping again, because a text that fitted in one language may need two
    // lines in the next.
    for (const ButtonEntry& entry : buttons)
        setTypeButtonText(entry.button, kindText(entry.type));
}
