/*
 * Implements the caption bitmap font: each glyph is a list of row strings where '#' marks a lit
 * pixel, found by a linear search on its UTF-16 code unit. Measuring and drawing both go through
 * glyphFor and the same spacing, so width() is exactly the span drawCentred fills. Letters missing
 * from the table measure and draw as the first glyph, the space, so only hasLetters reveals them.
 */
#include "caption_font.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace artgen::CaptionFont {

namespace {

struct Glyph {
    char16_t letter;
    // Rows past a glyph's own list stay empty string_views, which hasDescenders reads as no
    // descent and drawCentred draws as nothing.
    std::array<std::string_view, Height + Descent> rows;
};

// Only the letters the captions use, in every language the game speaks.
// The rows below the line are left out where a letter has none.
constexpr std::array<Glyph, 30> Glyphs { {
    { u' ', { "...", "...", "...", "...", "...", "...", "...", "..." } },
    { u'I', { "##", "##", "##", "##", "##", "##", "##", "##" } },
    { u'J', { "....##", "....##", "....##", "....##", "....##", "##..##", "##..##", ".####." } },
    { u'K', { "##..##", "##..##", "##.##.", "####..", "####..", "##.##.", "##..##", "##..##" } },
    { u'O', { ".####.", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####." } },
    { u'S', { ".####.", "##..##", "##....", ".####.", "....##", "....##", "##..##", ".####." } },
    { u'T', { "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.." } },
    { u'U', { "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", "##..##", ".####." } },
    { u'a', { "......", "......", ".####.", "....##", ".#####", "##..##", "##..##", ".#####" } },
    { u'c', { ".....", ".....", ".###.", "##.##", "##...", "##...", "##.##", ".###." } },
    { u'd', { "....##", "....##", ".#####", "##..##", "##..##", "##..##", "##..##", ".#####" } },
    { u'e', { "......", "......", ".####.", "##..##", "######", "##....", "##..##", ".####." } },
    { u'g', { "......", "......", ".#####", "##..##", "##..##", "##..##", "##..##", ".#####", "....##", ".####." } },
    { u'h', { "##....", "##....", "#####.", "##..##", "##..##", "##..##", "##..##", "##..##" } },
    { u'i', { "##", "..", "##", "##", "##", "##", "##", "##" } },
    { u'j', { "..##", "....", "..##", "..##", "..##", "..##", "..##", "..##", "..##", "###." } },
    { u'k', { "##....", "##....", "##..##", "##.##.", "####..", "####..", "##.##.", "##..##" } },
    { u'l', { "##", "##", "##", "##", "##", "##", "##", "##" } },
    { u'm', { "..........", "..........", "#########.", "##..##..##", "##..##..##", "##..##..##", "##..##..##", "##..##..##" } },
    { u'n', { "......", "......", "#####.", "##..##", "##..##", "##..##", "##..##", "##..##" } },
    { u'o', { "......", "......", ".####.", "##..##", "##..##", "##..##", "##..##", ".####." } },
    { u'p', { "......", "......", "#####.", "##..##", "##..##", "##..##", "##..##", "#####.", "##....", "##...." } },
    { u'r', { ".....", ".....", "##.##", "####.", "##...", "##...", "##...", "##..." } },
    { u's', { ".....", ".....", ".####", "##...", "####.", ".####", "...##", "####." } },
    { u't', { "....", ".##.", "####", ".##.", ".##.", ".##.", ".##.", "..##" } },
    { u'u', { "......", "......", "##..##", "##..##", "##..##", "##..##", "##..##", ".#####" } },
    { u'v', { "......", "......", "##..##", "##..##", "##..##", ".####.", ".####.", "..##.." } },
    { u'ä', { "##..##", "......", ".####.", "....##", ".#####", "##..##", "##..##", ".#####" } },
    { u'é', { "...##.", "......", ".####.", "##..##", "######", "##....", "##..##", ".####." } },
} };

// One blank column goes between letters, none after the last.
constexpr int LetterSpacing = 1;

const Glyph* findGlyph(QChar letter)
{
    for (const Glyph& glyph : Glyphs) {
        if (glyph.letter == letter.unicode())
            return &glyph;
    }
    return nullptr;
}

const Glyph& glyphFor(QChar letter)
{
    const Glyph* glyph = findGlyph(letter);
    return glyph ? *glyph : Glyphs.front();
}

// A glyph's width is the length of its first row; in the table, every row a glyph lists has that
// same length.
int glyphWidth(const Glyph& glyph) { return int(glyph.rows[0].size()); }

void fillScaledPixel(QImage& picture, int x, int y, QRgb colour, int scale)
{
    // Each font pixel becomes a scale x scale block: at scale 2, font pixel (3, 5) fills image
    // pixels 6 to 7 across and 10 to 11 down.
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx)
            picture.setPixel(scale * x + dx, scale * y + dy, colour);
    }
}

}

bool hasLetters(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar letter) { return findGlyph(letter) != nullptr; });
}

bool hasDescenders(const QString& text)
{
    // rows[Height] is the first row below the line, filled only for g, j and p.
    return std::any_of(text.begin(), text.end(), [](QChar letter) { return !glyphFor(letter).rows[Height].empty(); });
}

int width(const QString& text)
{
    int total = 0;
    for (const QChar letter : text)
        total += glyphWidth(glyphFor(letter)) + LetterSpacing;
    // The spacing after the last letter is taken back: "Sort" is 6 + 6 + 5 + 4 plus four spacings,
    // 25, less one, giving 24 pixels.
    return text.isEmpty() ? 0 : total - LetterSpacing;
}

void drawCentred(QImage& picture, const QString& text, int top, QRgb colour, int scale)
{
    // Centring works in unscaled pixels: a 192-pixel picture at scale 2 is 96 wide, so "Sort"
    // starts at (96 - 24) / 2 = 36; an odd leftover rounds towards the left.
    int x = (picture.width() / scale - width(text)) / 2;
    for (const QChar letter : text) {
        const Glyph& glyph = glyphFor(letter);
        for (int row = 0; row < Height + Descent; ++row) {
            // Each row is walked to its own length, so the empty descent rows of most glyphs draw
            // nothing.
            for (int column = 0; column < int(glyph.rows[row].size()); ++column) {
                if (glyph.rows[row][column] == '#')
                    fillScaledPixel(picture, x + column, top + row, colour, scale);
            }
        }
        x += glyphWidth(glyph) + LetterSpacing;
    }
}

}
