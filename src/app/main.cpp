/*
 * Sets the organisation and application names before the main window is built, then runs the event
 * loop until exit.
 */
#include <QApplication>

#include "ui/kalembrite.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Tovik"));
    QCoreApplication::setApplicationName(QStringLiteral("Kalembrite"));
    Kalembrite window;
    window.show();
    return app.exec();
}
