// The yardstick for the game's start: a plain Qt window of the size given,
// with nothing in it, as light as a Qt program that shows a window can be.
//
//     bare_window <title> <width> <height>

#include <QApplication>
#include <QWidget>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <title> <width> <height>\n", argv[0]);
        return 2;
    }
    QWidget window;
    window.setWindowTitle(QString::fromLocal8Bit(argv[1]));
    window.resize(std::atoi(argv[2]), std::atoi(argv[3]));
    window.show();
    return application.exec();
}
