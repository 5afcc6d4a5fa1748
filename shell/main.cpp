#include "main_form.h"
#include "message_boxes.h"
#include "window_font.h"

#include <QApplication>

using namespace tumblekast;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tumblekast"));
    QApplication::setApplicationVersion(QStringLiteral("0.2a"));
    // One style and one font everywhere, so the layout does not depend on
    // the desktop's theme or on whatever fonts happen to be installed.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication::setFont(windowFont());

    DesktopMessageBoxes boxes;
    // The window reads the settings and sets up the game as it is made, and
    // writes the settings when it is destroyed on the way out.
    TMainForm MainForm(boxes);
    MainForm.show();
    return application.exec();
}
