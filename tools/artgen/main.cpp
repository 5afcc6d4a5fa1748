#include "button_pictures.h"
#include "dice_sheet.h"
#include "icon_picture.h"
#include "roll_picture.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>

namespace {

struct Picture {
    const char* fileName;
    std::function<QImage()> make;
};

}

// Renders every picture of the game into the directory given. Nothing here
// needs a display: the pictures are drawn into images in memory.
int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT-DIRECTORY\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const Picture pictures[] = {
        { "dice.png", artgen::makeDiceSheet },
        { "roll.png", artgen::makeRollPicture },
        { "sort.png", artgen::makeSortPicture },
        { "invert.png", artgen::makeInvertPicture },
        { "icon.png", artgen::makeIcon },
    };
    for (const Picture& picture : pictures) {
        const QString path = out.filePath(picture.fileName);
        if (!picture.make().save(path, "PNG")) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
            return 1;
        }
    }
    return 0;
}
