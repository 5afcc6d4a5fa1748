// The yardstick for the game's start: a plain Qt window of the size given in
// the screen's pixels, as the window system gives the game's, that shows one
// line of text, as light as a Qt program with something to read can be.
// Without text Qt would never load the system's fonts, which every window
// that writes anything pays for.
//
//     bare_window <title> <width> <height>

#include <QApplication>
#include <QLabel>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s <title> <width> <height>\n", argv[0]);
        return 2;
    }
    QLabel window(QString::fromLocal8Bit(argv[1]));
    window.setWindowTitle(window.text());
    // At a scale factor above 1 Qt sizes windows in logical pixels.
    window.resize(QSize(std::atoi(argv[2]), std::atoi(argv[3])) / window.devicePixelRatioF());
    window.show();
    return application.exec();
}
