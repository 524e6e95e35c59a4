/*
 * Tells the open windows to retranslate themselves when the language manager reports a switch
 * through its window notifier.
 */
#include "ui/language_change_broadcast.h"

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

#include "app/language_manager.h"

void sendLanguageChangeToWindows()
{
    // A window may close or create others while it retranslates; guard each.
    QList<QPointer<QWidget>> windows;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isWindow())
            windows.append(widget);
    }
    // Works on the list taken above: windows created meanwhile are not visited, and a deleted one
    // reads as null.
    for (const QPointer<QWidget>& window : windows) {
        if (!window)
            continue;
        QEvent event(QEvent::LanguageChange);
        QCoreApplication::sendEvent(window, &event);
    }
}

void installLanguageChangeBroadcast()
{
    LanguageManager::instance().setWindowNotifier(sendLanguageChangeToWindows);
}
