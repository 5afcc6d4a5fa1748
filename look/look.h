#pragma once

#include <array>
#include <string>
#include <string_view>

// The numbers of the game's look that the program and the picture generator
// both need. Nothing here but the standard library, so tools/ includes it as
// readily as the widgets do. The build reads the pictures' names and the
// lists below as well (see look/CMakeLists.txt), so each stays on one line.
namespace tumblekast::look {

struct Rgb {
    int red = 0;
    int green = 0;
    int blue = 0;
};

// The felt of the dice table; every dice picture is laid on it.
inline constexpr Rgb TableGreen { 0, 128, 0 };
// The plate behind the Roll button while a roll is left; the roll picture's
// corner is of the same colour, so the plate seems to run on into it.
inline constexpr Rgb PlatePeach { 255, 173, 127 };

// A die's picture and the slot on the table that holds it, in logical pixels.
inline constexpr int DieSize = 64;

// The text line every layout was made for, as the classic bitmap face has it.
inline constexpr int LineHeight = 13;

// The pictures the game embeds, each made at every scale: a screen with two
// or three device pixels to the logical one gets pictures of its own.
inline constexpr std::string_view DicePicture = "dice";
inline constexpr std::string_view RollPicture = "roll";
inline constexpr std::string_view SortPicture = "sort";
inline constexpr std::string_view InvertPicture = "invert";
inline constexpr std::string_view IconPicture = "icon";
inline constexpr std::array PictureNames { DicePicture, RollPicture, SortPicture, InvertPicture, IconPicture };
inline constexpr std::array PictureScales { 1, 2, 3 };
// The pictures with words on them: each translation of the game has its own,
// in a folder of the language's name ("sv/sort.png").
inline constexpr std::array CaptionedPictures { SortPicture, InvertPicture };

// A picture's file, named the toolkit's way: dice.png at 1x, dice@2x.png at 2x.
inline std::string pictureFile(std::string_view name, int scale)
{
    std::string file(name);
    if (scale != 1)
        file += "@" + std::to_string(scale) + "x";
    return file + ".png";
}

// The sizes of the icons a desktop shows in its menus, launchers and task
// switchers, installed beside the game rather than embedded in it.
inline constexpr std::array DesktopIconSizes { 16, 24, 32, 48, 64, 128, 256 };

}
