// Starts and ends the game window as the program does, with boxes that are
// printed instead of shown: first the values the window took from the
// settings file, then every box, one a line. A folder given as the argument
// stands for the folder the program is installed in.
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
        TMainForm form(boxes, audio, TMainForm::defaultFaces, TMainForm::systemDesktop(),
            argc > 1 ? QString::fromLocal8Bit(argv[1]) : installFolder());
        out << "Loaded: left " << form.x() << ", height " << form.windowHeight()
            << ", music " << form.MainMenuOptionsMusic->isChecked() << '\n';
    }
    for (const QString& box : boxes.shown)
        out << box << '\n';
    return 0;
}
