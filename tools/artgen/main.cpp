#include "button_captions.h"
#include "button_pictures.h"
#include "desktop_icons.h"
#include "dice_sheet.h"
#include "icon_picture.h"
#include "look.h"
#include "png_file.h"
#include "roll_picture.h"

#include <QDir>
#include <QImage>

#include <cstdio>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace {

using namespace tumblekast;

struct Picture {
    std::string_view name;
    std::function<QImage(int scale)> make;
};

// The pictures with words on them, which each language has its own of.
std::vector<Picture> captionedPictures(const artgen::ButtonCaptions& captions)
{
    return {
        { look::SortPicture, [captions](int scale) { return artgen::makeSortPicture(scale, captions.sort); } },
        { look::InvertPicture, [captions](int scale) { return artgen::makeInvertPicture(scale, captions.invert); } },
    };
}

bool writePictures(const QDir& out, const std::vector<Picture>& pictures)
{
    for (const int scale : look::PictureScales) {
        for (const Picture& picture : pictures) {
            const QString path = out.filePath(QString::fromStdString(look::pictureFile(picture.name, scale)));
            if (!artgen::savePng(picture.make(scale), path)) {
                std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(path));
                return false;
            }
        }
    }
    return true;
}

// English and the captions of every catalogue given, each checked before a
// picture is drawn: a caption that does not fit is the translator's to
// shorten, not the generator's to clip.
std::optional<std::vector<artgen::ButtonCaptions>> readAllCaptions(int count, char* catalogues[])
{
    std::vector<artgen::ButtonCaptions> all { artgen::englishCaptions() };
    for (int i = 0; i < count; ++i) {
        QString fault;
        const std::optional<artgen::ButtonCaptions> captions = artgen::readCaptions(QString::fromLocal8Bit(catalogues[i]), fault);
        if (!captions) {
            std::fprintf(stderr, "artgen: %s\n", qPrintable(fault));
            return std::nullopt;
        }
        all.push_back(*captions);
    }
    for (const artgen::ButtonCaptions& captions : all) {
        for (const QString& caption : { captions.sort, captions.invert }) {
            const QString fault = artgen::captionFault(caption);
            if (!fault.isEmpty()) {
                std::fprintf(stderr, "artgen: %s\n", qPrintable(fault));
                return std::nullopt;
            }
        }
    }
    return all;
}

}

// Renders every picture of the game, at every scale, into the directory
// given, and the sort and invert pictures of each catalogue's language into
// a folder of that language's name there. Nothing here needs a display: the
// pictures are drawn into images in memory.
int main(int argc, char* argv[])
{
    // The desktop's icons are installed, not embedded: a folder of their own.
    if (argc == 3 && qstrcmp(argv[1], "--icons") == 0)
        return artgen::writeDesktopIcons(QDir(QString::fromLocal8Bit(argv[2]))) ? 0 : 1;
    if (argc < 2) {
        std::fprintf(stderr, "usage: artgen OUTPUT-DIRECTORY [CATALOGUE.ts ...]\n");
        return 2;
    }
    const std::optional<std::vector<artgen::ButtonCaptions>> captions = readAllCaptions(argc - 2, argv + 2);
    if (!captions)
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    std::vector<Picture> pictures {
        { look::DicePicture, artgen::makeDiceSheet },
        { look::RollPicture, artgen::makeRollPicture },
        { look::IconPicture, artgen::makeIcon },
    };
    for (Picture& picture : captionedPictures(captions->front()))
        pictures.push_back(std::move(picture));
    if (!writePictures(out, pictures))
        return 1;
    for (auto language = captions->begin() + 1; language != captions->end(); ++language) {
        if (!out.mkpath(language->language) || !writePictures(QDir(out.filePath(language->language)), captionedPictures(*language))) {
            std::fprintf(stderr, "artgen: cannot write the pictures of %s\n", qPrintable(language->language));
            return 1;
        }
    }
    return 0;
}
