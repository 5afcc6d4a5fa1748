// Starts and ends the game window as the program does, with boxes that are
// printed instead of shown: first the values the window took from the
// settings file, then every box, one a line.
#include "test_doubles.h"

#include <QApplication>
#include <QTextStream>

using namespace tumblekast;

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    test::RecordingBoxes boxes;
    test::SilentAudio audio;
    QTextStream out(stdout);
    {
        TMainForm form(boxes, audio);
        out << "Loaded: left " << form.x() << ", height " << form.windowHeight()
            << ", music " << form.MainMenuOptionsMusic->isChecked() << '\n';
    }
    for (const QString& box : boxes.shown)
        out << box << '\n';
    return 0;
}
