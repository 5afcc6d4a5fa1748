#include "button_pictures.h"
#include "desktop_icons.h"
#include "dice_sheet.h"
#include "icon_picture.h"
#include "roll_picture.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char* name;
    std::function<QImage(int scale)> make;
};

// Screens with two or three device pixels to the logical one get pictures of
// their own, named the toolkit's way: dice@2x.png beside dice.png.
constexpr int Scales[] = { 1, 2, 3 };

QString fileName(const char* name, int scale)
{
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QString::fromLatin1(name) + suffix + QStringLiteral(".png");
}

}

// Renders every picture of the game, at every scale, into the directory
// given. Nothing here needs a display: the pictures are drawn into images in
// memory.
int main(int argc, char* argv[])
{
    // The desktop's icons are installed, not embedded: a folder of their own.
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return artgen::writeDesktopIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT-DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Picture pictures[] = {
        { "dice", artgen::makeDiceSheet },
        { "roll", artgen::makeRollPicture },
        { "sort", artgen::makeSortPicture },
        { "invert", artgen::makeInvertPicture },
        { "icon", artgen::makeIcon },
    };
    for (const int scale : Scales) {
        for (const Picture& picture : pictures) {
            const QString path = out.filePath(fileName(picture.name, scale));
            if (!picture.make(scale).save(path, "PNG")) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
