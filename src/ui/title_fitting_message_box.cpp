#include "ui/title_fitting_message_box.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {

// The window icon, the close (and maybe minimise) button and the frame's
// padding around the title text.
constexpr int kTitleBarExtras = 160;

} // namespace

TitleFittingMessageBox::TitleFittingMessageBox(Icon icon, const QString& title, const QString& text,
                                               StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
    // QMessageBox sizes itself from its text alone; an empty row across its
    // grid holds the width open.
    if (auto* grid = qobject_cast<QGridLayout*>(layout())) {
        grid->addItem(new QSpacerItem(widthForTitle(title, font()), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
}

int TitleFittingMessageBox::widthForTitle(const QString& title, const QFont& font)
{
    QFont bold = font;
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(title) + kTitleBarExtras;
}
