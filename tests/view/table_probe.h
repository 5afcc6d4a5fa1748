#pragma once

#include "game_state.h"

#include <QImage>
#include <QRect>

class QWidget;

namespace tumblekast::probe {

// What the tests expect of the dice table, written once from the game's
// layout: a 441 x 81 green table in a one-pixel black frame, slot i's square
// at (72 i - 64, 8), and the dice pictures numbered face f - 1 plain,
// f + 6 n - 1 for shrinking frame n and f + 23 marked. Places are given in
// logical pixels; the image may keep more device pixels to each, as its
// device pixel ratio says.

constexpr QRgb TableGreen = 0xFF008000;
constexpr QRgb Black = 0xFF000000;

constexpr int plain(int face) { return face - 1; }
constexpr int shrinking(int face, int frame) { return face + 6 * frame - 1; }
constexpr int marked(int face) { return face + 23; }
constexpr QPoint slotCorner(int slot) { return { 72 * slot - 64, 8 }; }

bool allOf(const QImage& image, const QRect& rect, QRgb colour);
// Whether the 64 x 64 square at `topLeft` holds dice picture `index`.
bool showsDie(const QImage& image, QPoint topLeft, int index);
QImage diePicture(int index, qreal ratio = 1);
// The device pixels of a logical rectangle at a ratio.
QRect devicePixels(const QRect& logical, qreal ratio);

// The table with these dice lying still in their slots, and nothing else.
QImage expectedTable(const DiceRow& dice, const MarkRow& marks);

// What the screen shows of a widget: its part of its window as the window
// system has it, which is only what the widget has put on screen.
QImage onScreen(const QWidget& widget);

}
