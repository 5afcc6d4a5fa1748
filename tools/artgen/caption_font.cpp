#include "caption_font.h"

#include <array>
#include <string_view>

namespace artgen::CaptionFont {

namespace {

struct Glyph {
    char letter;
    std::array<std::string_view, Height> rows;
};

// Only the letters the captions use.
constexpr std::array<Glyph, 14> Glyphs { {
    { ' ', { "...", "...", "...", "...", "...", "...", "...", "..." } },
    { 'I', { "##", "##", "##", "##", "##", "##", "##", "##" } },
    { 'S', { ".####.", "##..##", "##....", ".####.", "....##", "....##", "##..##", ".####." } },
    { 'c', { ".....", ".....", ".###.", "##.##", "##...", "##...", "##.##", ".###." } },
    { 'd', { "....##", "....##", ".#####", "##..##", "##..##", "##..##", "##..##", ".#####" } },
    { 'e', { "......", "......", ".####.", "##..##", "######", "##....", "##..##", ".####." } },
    { 'i', { "##", "..", "##", "##", "##", "##", "##", "##" } },
    { 'l', { "##", "##", "##", "##", "##", "##", "##", "##" } },
    { 'n', { "......", "......", "#####.", "##..##", "##..##", "##..##", "##..##", "##..##" } },
    { 'o', { "......", "......", ".####.", "##..##", "##..##", "##..##", "##..##", ".####." } },
    { 'r', { ".....", ".....", "##.##", "####.", "##...", "##...", "##...", "##..." } },
    { 's', { ".....", ".....", ".####", "##...", "####.", ".####", "...##", "####." } },
    { 't', { "....", ".##.", "####", ".##.", ".##.", ".##.", ".##.", "..##" } },
    { 'v', { "......", "......", "##..##", "##..##", "##..##", ".####.", ".####.", "..##.." } },
} };

constexpr int LetterSpacing = 1;

const Glyph& glyphFor(QChar letter)
{
    for (const Glyph& glyph : Glyphs) {
        if (glyph.letter == letter)
            return glyph;
    }
    return Glyphs.front();
}

int glyphWidth(const Glyph& glyph) { return int(glyph.rows[0].size()); }

void fillScaledPixel(QImage& picture, int x, int y, QRgb colour, int scale)
{
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
            picture.setPixel(scale * x + dx, scale * y + dy, colour);
    }
}

}

int width(const QString& text)
{
    int total = 0;
    for (const QChar letter : text)
        total += glyphWidth(glyphFor(letter)) + LetterSpacing;
    return text.isEmpty() ? 0 : total - LetterSpacing;
}

void drawCentred(QImage& picture, const QString& text, int top, QRgb colour, int scale)
{
    int x = (picture.width() / scale - width(text)) / 2;
    for (const QChar letter : text) {
        const Glyph& glyph = glyphFor(letter);
        for (int row = 0; row < Height; ++row) {
            for (int column = 0; column < glyphWidth(glyph); ++column) {
                if (glyph.rows[row][column] == '#')
                    fillScaledPixel(picture, x + column, top + row, colour, scale);
            }
        }
        x += glyphWidth(glyph) + LetterSpacing;
    }
}

}
