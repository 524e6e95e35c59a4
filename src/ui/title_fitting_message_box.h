#pragma once

#include <QMessageBox>

// A message box at least as wide as its window title needs, so that a short
// text does not leave the title cut to its first character by the window
// manager's frame.
class TitleFittingMessageBox : public QMessageBox {
public:
    TitleFittingMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                           QWidget* parent = nullptr);

    // The width the box's content keeps at least for `title`: the text in a
    // bold title font, the frame's icon and buttons beside it.
    static int widthForTitle(const QString& title, const QFont& font);
};
