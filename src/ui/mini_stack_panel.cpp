/*
 * Builds a panel whose header click opens or closes the body below it. A click flips the expanded
 * state, restyles header and body at once, then moves contentHeight to its target, either animated
 * or in one step. contentHeight is the body's maximum height, so the animation uncovers the
 * content instead of stretching it. Both ways end in finishTransition, which hides a closed body
 * and emits the signals. Resize events of header and body are filtered to keep their rounded masks
 * in step with their sizes.
 */
#include "ui/mini_stack_panel.h"

#include <QEasingCurve>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainterPath>
#include <QPixmap>
#include <QRegion>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

struct PanelColours {
    const char* shellBorder;
    const char* shellBackground;
    const char* headerBackground;
    const char* headerHover;
    const char* text;
    const char* bodyTopBorder;
};

constexpr PanelColours collapsedColours{"#a8b8c8", "#b0bcc9", "#b0bcc9", "#9aaaba", "#0f172a", "#a8b8c8"};
constexpr PanelColours expandedColours{"#3b82f6", "#ffffff", "#5b9ae8", "#4a88dc", "#f8fafc", "#3b82f6"};
// The shell and body style sheets in applyStyle spell this radius out as 10px, so a change here
// must be made there too.
constexpr int cornerRadius = 10;
constexpr int animationMs = 180;

// The inside of the shell's rounded outline, for a child that fills the shell
// from edge to edge: its square corners would otherwise cover the outline.
QRegion roundedRegion(const QSize& size, bool roundTop, bool roundBottom)
{
    const qreal r = cornerRadius - 1; // the outline is one pixel wide
    const qreal w = size.width();
    const qreal h = size.height();
    QPainterPath path;
    // The outline runs clockwise from the left edge; arcTo counts angles anticlockwise, hence the
    // negative sweeps. With both ends round, a 200 x 40 widget and r = 9 go from (0, 9) to (9, 0),
    // (191, 0), (200, 9), (200, 31), (191, 40), (9, 40) and (0, 31).
    path.moveTo(0, roundTop ? r : 0);
    if (roundTop) {
        path.arcTo(0, 0, 2 * r, 2 * r, 180, -90);
        path.lineTo(w - r, 0);
        path.arcTo(w - 2 * r, 0, 2 * r, 2 * r, 90, -90);
    } else {
        path.lineTo(0, 0);
        path.lineTo(w, 0);
    }
    if (roundBottom) {
        path.lineTo(w, h - r);
        path.arcTo(w - 2 * r, h - 2 * r, 2 * r, 2 * r, 0, -90);
        path.lineTo(r, h);
        path.arcTo(0, h - 2 * r, 2 * r, 2 * r, 270, -90);
    } else {
        path.lineTo(w, h);
        path.lineTo(0, h);
    }
    path.closeSubpath();
    // QRegion takes integer points, so the curves are flattened to a polygon and rounded.
    return QRegion(path.toFillPolygon().toPolygon());
}

} // namespace

MiniStackPanel::MiniStackPanel(const QString& title, const QIcon& icon, QWidget* parent)
    : QWidget(parent), m_icon(icon)
{
    setObjectName(QStringLiteral("miniStackPanel"));

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    m_shell = new QFrame(this);
    m_shell->setObjectName(QStringLiteral("miniStackPanelShell"));
    outer->addWidget(m_shell);
    auto* shellLayout = new QVBoxLayout(m_shell);
    shellLayout->setContentsMargins(0, 0, 0, 0);
    shellLayout->setSpacing(0);

    m_header = new QPushButton(m_shell);
    m_header->setObjectName(QStringLiteral("miniStackHeader"));
    m_header->setFlat(true);
    m_header->setCursor(Qt::PointingHandCursor);
    // The button has no text of its own; icon, title and arrow are child labels, which let mouse
    // clicks through to it.
    auto* headerLayout = new QHBoxLayout(m_header);
    headerLayout->setContentsMargins(8, 0, 8, 0);
    headerLayout->setSpacing(8);

    m_iconLabel = new QLabel(m_header);
    m_iconLabel->setFixedSize(24, 24);
    m_iconLabel->setScaledContents(true);
    m_titleLabel = new QLabel(title, m_header);
    m_arrowLabel = new QLabel(m_header);
    m_arrowLabel->setFixedSize(16, 16);
    m_arrowLabel->setScaledContents(true);
    m_arrowLabel->setAlignment(Qt::AlignCenter);
    headerLayout->addWidget(m_iconLabel);
    headerLayout->addWidget(m_titleLabel, 1);
    headerLayout->addWidget(m_arrowLabel);
    if (!m_icon.isNull())
        m_iconLabel->setPixmap(m_icon.pixmap(22, 22));

    m_body = new QWidget(m_shell);
    m_body->setObjectName(QStringLiteral("miniStackBody"));
    // The body paints its own background and border from its style sheet.
    m_body->setAttribute(Qt::WA_StyledBackground, true);
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(0);
    // The body's height is driven by contentHeight alone; the layout must not
    // pin its minimum to the content's height, or it could never close.
    bodyLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_contentWidget = new QWidget(m_body);
    // A fixed vertical policy and top alignment keep the content at its own height while the body
    // around it grows or shrinks.
    m_contentWidget->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    bodyLayout->addWidget(m_contentWidget, 0, Qt::AlignTop);

    shellLayout->addWidget(m_header);
    shellLayout->addWidget(m_body);

    // The closed state is set by hand, because setExpanded(false) would return early: m_expanded
    // is already false.
    m_contentHeight = 0;
    m_body->setMaximumHeight(0);
    m_body->hide();
    applyStyle();
    updateArrow();

    // Masks do not follow a widget's size, so each resize, including every step of the animation,
    // has to rebuild them.
    m_header->installEventFilter(this);
    m_body->installEventFilter(this);

    connect(m_header, &QPushButton::clicked, this, [this] { setExpanded(!m_expanded, true); });
}

bool MiniStackPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize && (watched == m_header || watched == m_body))
        updateMasks();
    return QWidget::eventFilter(watched, event);
}

void MiniStackPanel::updateMasks()
{
    // Two corners must fit side by side, so a width of 20 or less gets no new mask. The header's
    // lower corners are round only while the panel is closed; when open, the body continues below
    // them.
    if (m_header->width() > 2 * cornerRadius && m_header->height() > 0)
        m_header->setMask(roundedRegion(m_header->size(), true, !m_expanded));
    // A body of 10 pixels or less, as at the start of opening, is too low for the lower corners
    // and goes unmasked.
    if (m_body->width() > 2 * cornerRadius && m_body->height() > cornerRadius)
        m_body->setMask(roundedRegion(m_body->size(), false, true));
    else
        m_body->clearMask();
}

MiniStackPanel::~MiniStackPanel() = default;

// Write side of the animated contentHeight property, called for each animation step. Negative
// heights count as 0.
void MiniStackPanel::setContentHeight(int height)
{
    m_contentHeight = qMax(0, height);
    m_body->setMaximumHeight(m_contentHeight);
}

// Gives the height an opening body should reach. It is 0 until the owner sets a layout on
// contentWidget().
int MiniStackPanel::measureContentHeight() const
{
    if (!m_contentWidget || !m_contentWidget->layout())
        return 0;
    QLayout* layout = m_contentWidget->layout();
    // Applies pending layout changes first, so that recently added children are counted.
    layout->activate();
    return qMax(m_contentWidget->sizeHint().height(), layout->sizeHint().height());
}

// Asking for the current state does nothing and emits nothing. The new state is stored before the
// motion starts, so expanded() already tells where a running animation is heading.
void MiniStackPanel::setExpanded(bool expanded, bool animate)
{
    if (expanded == m_expanded)
        return;
    if (m_animation) {
        // stop() does not emit finished(), so the old transition's end (which
        // would hide the body) never runs; DeleteWhenStopped frees it.
        m_animation->stop();
    }

    m_expanded = expanded;
    applyStyle();
    updateArrow();
    updateMasks();

    const int target = expanded ? measureContentHeight() : 0;
    // The body must be visible for its growth to be seen; when closing, it stays visible until
    // finishTransition.
    m_body->show();

    if (animate) {
        auto* animation = new QPropertyAnimation(this, "contentHeight", this);
        // Starts from the height reached so far, so a reversal does not jump: closing at 120 on
        // the way to 200 runs from 120 to 0.
        animation->setStartValue(m_contentHeight);
        animation->setEndValue(target);
        animation->setDuration(animationMs);
        animation->setEasingCurve(QEasingCurve::OutCubic);
        connect(animation, &QPropertyAnimation::finished, this, [this, target] { finishTransition(target); });
        m_animation = animation;
        // The animation deletes itself when it ends, and the QPointer in m_animation then turns
        // null.
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    } else {
        setContentHeight(target);
        finishTransition(target);
    }
}

void MiniStackPanel::finishTransition(int target)
{
    // A target of 0 also hides the body of an opened panel whose content has no layout.
    if (target == 0)
        m_body->hide();
    emit expandedChanged(m_expanded);
    emit toggled(m_expanded);
}

void MiniStackPanel::applyStyle()
{
    const PanelColours& c = m_expanded ? expandedColours : collapsedColours;
    m_shell->setStyleSheet(QStringLiteral("QFrame#miniStackPanelShell {  border: 1px solid %1;  border-radius: "
                                          "10px;  background: %2;}")
                               .arg(QLatin1String(c.shellBorder), QLatin1String(c.shellBackground)));
    // The first arg call fills %1 to %3 and the second puts the radius into both %4 places.
    m_header->setStyleSheet(
        QStringLiteral("QPushButton#miniStackHeader {  background: %1;  border: none;  border-top-left-radius: %4px;  "
                       "border-top-right-radius: %4px;  padding: 10px 4px;  text-align: left;  color: %2;}"
                       "QPushButton#miniStackHeader:hover { background: %3; }")
            .arg(QLatin1String(c.headerBackground), QLatin1String(c.text), QLatin1String(c.headerHover))
            .arg(cornerRadius));
    m_titleLabel->setStyleSheet(
        QStringLiteral("font-size: 15px; font-weight: 600; color: %1; background: transparent;")
            .arg(QLatin1String(c.text)));
    m_body->setStyleSheet(QStringLiteral("QWidget#miniStackBody {  background: %1;  border: none;  border-top: 1px "
                                         "solid %2;  border-bottom-left-radius: 10px;  border-bottom-right-radius: "
                                         "10px;}")
                              .arg(QStringLiteral("#ffffff"), QLatin1String(c.bodyTopBorder)));
    m_contentWidget->setStyleSheet(QStringLiteral("background: %1;").arg(QStringLiteral("#ffffff")));
}

void MiniStackPanel::updateArrow()
{
    const QString path = m_expanded ? QStringLiteral(":/resources/arrow_up.png")
                                    : QStringLiteral(":/resources/arrow_down.png");
    QPixmap pixmap(path);
    // If the arrow image cannot be loaded, the label is left empty.
    m_arrowLabel->setPixmap(pixmap.isNull() ? QPixmap() : pixmap.scaled(16, 16, Qt::KeepAspectRatio,
                                                                         Qt::SmoothTransformation));
}
