#pragma once

#include "dice_images.h"
#include "game_state.h"
#include "precise_sleep.h"
#include "table_layout.h"

#include <QImage>
#include <QWidget>

#include <array>
#include <functional>

class QRegion;

namespace tumblekast {

// The green dice table `ImgTable`: it owns a 441 x 81 image, draws the dice
// into it as the turn cycle tells it, animates every change and paints itself
// from that image. Slots 1 to 6 run from left to right. Positions, sizes and
// steps are logical pixels; the image keeps the device pixels of the screen
// the table is on, so a die drawn on a finer screen comes from the pictures
// made for it, and the table is drawn afresh when it moves to another.
//
// Animations are synchronous: each frame is drawn, put on screen at once and
// followed by a pause on the GUI thread, and no input is handled until the
// operation returns.
class DiceTable : public QWidget {
    Q_OBJECT

public:
    // `animate` is the "Animate dice" option, asked afresh by every operation.
    explicit DiceTable(std::function<bool()> animate, QWidget* parent = nullptr);

    // Replaces the pause between frames, so that tests can count pauses.
    void setSleep(std::function<void(int milliseconds)> sleep);

    void PaintTable();
    void RollInDie(int slot, int face);
    void DropDie(int slot, int face);
    void SlideDie(int fromSlot, int toSlot, int face);
    void MarkDie(int slot, int face);
    void UnmarkDie(int slot, int face);
    // Draws every slot afresh, marked dice with their marked face; a slot with
    // no die and no mark is left as it is.
    void RedrawDice(const DiceRow& dice, const MarkRow& marks);

    const QImage& image() const { return m_image; }

    // Reports a press on a slot exactly as a left press on its square does.
    void pressSlot(int slot);

signals:
    // A left press on the square of a slot, empty or not (`ImgTableMouseDown`).
    void diePressed(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawEmptyTable();
    void followScreen();
    int pictureInSlot(int slot) const;
    void fill(const QRect& logical, QColor colour);
    void fillDevice(const QRect& device, QColor colour);
    int frameWidth() const;
    void drawDie(int index, int x, int y);
    void clear(int left, int top, int right, int bottom);
    void redrawRightEdge();
    void redrawBottomEdge();
    void showFrame(const QRegion& changed);
    void pause(int milliseconds);

    // Draws the three in-between frames (when animated), then the final look.
    void changeLook(int slot, const std::array<int, 3>& frames, int finalIndex);

    std::function<bool()> m_animate;
    std::function<void(int)> m_sleep = sleepPrecisely;
    qreal m_ratio = 1;
    QImage m_image;
    DiceImages m_dice;
};

}
