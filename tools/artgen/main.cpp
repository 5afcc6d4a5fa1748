#include "button_pictures.h"
#include "desktop_icons.h"
#include "dice_sheet.h"
#include "icon_picture.h"
#include "look.h"
#include "roll_picture.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>
#include <string_view>

namespace {

using namespace tumblekast;

struct Picture {
    std::string_view name;
    std::function<QImage(int scale)> make;
};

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
        { look::DicePicture, artgen::makeDiceSheet },
        { look::RollPicture, artgen::makeRollPicture },
        { look::SortPicture, artgen::makeSortPicture },
        { look::InvertPicture, artgen::makeInvertPicture },
        { look::IconPicture, artgen::makeIcon },
    };
    for (const int scale : look::PictureScales) {
        for (const Picture& picture : pictures) {
            const QString path = out.filePath(QString::fromStdString(look::pictureFile(picture.name, scale)));
            if (!picture.make(scale).save(path, "PNG")) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
                return 1;
            }
        }
    }
    return 0;
}
