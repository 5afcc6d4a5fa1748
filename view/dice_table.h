#pragma once

#include "dice_images.h"
#include "frame_pacer.h"
#include "game_state.h"
#include "table_layout.h"
#include "task.h"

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
// Each frame of an animation is drawn and put on screen at once, and the
// animation then pauses until the event loop, timed by `clock`, resumes it;
// the window goes on answering meanwhile. An animation's task ends with its
// last frame.
class DiceTable : public QWidget {
    Q_OBJECT

public:
    // `animate` is the "Animate dice" option, asked afresh by every operation.
    explicit DiceTable(std::function<bool()> animate, EventClock& clock = EventClock::system(), QWidget* parent = nullptr);

    void PaintTable();
    Task<> RollInDie(int slot, int face);
    Task<> DropDie(int slot, int face);
    Task<> SlideDie(int fromSlot, int toSlot, int face);
    Task<> MarkDie(int slot, int face);
    Task<> UnmarkDie(int slot, int face);
    // Draws every slot afresh, marked dice with their marked face; a slot with
    // no die and no mark is left as it is.
    void RedrawDice(const DiceRow& dice, const MarkRow& marks);

    const QImage& image() const { return m_image; }

    // What a slot shows between animations: its die's face, 0 for none, and
    // whether the die is marked. A die on its way out has left its slot
    // already; one on its way in counts once it has arrived.
    struct SlotLook {
        int face = 0;
        bool marked = false;
        bool operator==(const SlotLook&) const = default;
    };
    SlotLook slotLook(int slot) const;

    // Reports a press on a slot exactly as a left press on its square does.
    void pressSlot(int slot);

signals:
    // A left press on the square of a slot, empty or not (`ImgTableMouseDown`).
    void diePressed(int slot);
    // What `slot` shows has changed.
    void slotLookChanged(int slot);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void drawEmptyTable();
    void followScreen();
    // Draws picture `index` whole in a slot, which then shows it.
    void settle(int slot, int index);
    void showInSlot(int slot, int index);
    void fill(const QRect& logical, QColor colour);
    void fillDevice(const QRect& device, QColor colour);
    int frameWidth() const;
    void drawDie(int index, int x, int y);
    void clear(int left, int top, int right, int bottom);
    void redrawRightEdge();
    void redrawBottomEdge();
    void showFrame(const QRegion& changed);
    Later pause(int milliseconds);

    // Draws the three in-between frames (when animated), then the final look.
    Task<> changeLook(int slot, std::array<int, 3> frames, int finalIndex);

    std::function<bool()> m_animate;
    FramePacer m_pacer;
    qreal m_ratio = 1;
    QImage m_image;
    DiceImages m_dice;
    // The picture each slot shows whole between animations, -1 for none; a
    // moving die is drawn over whatever it passes.
    std::array<int, SlotCount + 1> m_shown;
};

}
