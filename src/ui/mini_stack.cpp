/*
 * Stacks collapsible panels in a column and listens to each one's toggled signal to keep at most
 * one open in exclusive mode.
 */
#include "ui/mini_stack.h"

#include <QVBoxLayout>

#include "ui/mini_stack_panel.h"

MiniStack::MiniStack(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("miniStack"));
    setFrameShape(QFrame::NoFrame);
    setStyleSheet(QStringLiteral("QFrame#miniStack { background: transparent; }"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(8);
}

MiniStack::~MiniStack() = default;

MiniStackPanel* MiniStack::addPanel(const QString& title, const QIcon& icon)
{
    auto* panel = new MiniStackPanel(title, icon, this);
    m_layout->addWidget(panel);
    m_panels.append(panel);
    // toggled arrives when a panel's transition has ended, so the others start closing only after
    // the new one is fully open.
    connect(panel, &MiniStackPanel::toggled, this, [this, panel](bool expanded) { collapseOthers(panel, expanded); });
    return panel;
}

void MiniStack::collapseOthers(MiniStackPanel* panel, bool expanded)
{
    // The panels closed below report false later and stop here, so closing never sets off another
    // round.
    if (!m_exclusive || !expanded)
        return;
    for (MiniStackPanel* other : m_panels) {
        if (other != panel && other->expanded())
            other->setExpanded(false, true);
    }
}
