#include "dice_table.h"

#include "device_pixels.h"
#include "look_colour.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>

#include <chrono>
#include <cmath>
#include <utility>

namespace tumblekast {

using namespace TableLayout;

namespace {

constexpr QColor TableGreen = toQColor(look::TableGreen);
constexpr QColor FrameBlack { 0, 0, 0 };
constexpr int Step = 8;
constexpr int RollPause = 4;
constexpr int DropPause = 8;
constexpr int LookPause = 16;
constexpr int NoPicture = -1;
// Late enough that the window's first frame is on the screen before the
// decoding thread takes a core, and long before a player can have asked
// for the first roll (which would decode the pictures itself).
constexpr std::chrono::milliseconds DecodeAheadDelay { 250 };
// A dropping die starts one step below its slot and stops at the first step
// that leaves it wholly below the image.
constexpr int DropFirst = SlotTop + Step;
constexpr int DropLast = 88;

// Image indices of ImglistDice for face f.
constexpr int plainImage(int face) { return face - 1; }
constexpr int markedImage(int face) { return face + 23; }
constexpr int shrinkingImage(int face, int frame) { return face + 6 * frame - 1; }

QRect dieAt(int x, int y) { return { x, y, SlotSize, SlotSize }; }

}

DiceTable::DiceTable(std::function<bool()> animate, EventClock& clock, QWidget* parent)
    : QWidget(parent)
    , m_animate(std::move(animate))
    , m_pacer(clock)
    , m_ratio(devicePixelRatioF())
    , m_image(DevicePixels::image({ Width, Height }, m_ratio, QImage::Format_RGB32))
    , m_dice(m_ratio)
{
    setFixedSize(Width, Height);
    // Every pixel comes from the image, so Qt need not clear behind it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_shown.fill(NoPicture);
    m_image.fill(TableGreen);
}

void DiceTable::PaintTable()
{
    for (int slot = 1; slot <= SlotCount; ++slot)
        showInSlot(slot, NoPicture);
    drawEmptyTable();
    showFrame(rect());
}

Task<> DiceTable::RollInDie(int slot, int face)
{
    const int last = slotLeft(slot);
    if (!m_animate()) {
        settle(slot, plainImage(face));
        showFrame(dieAt(last, SlotTop));
        co_return;
    }
    for (int x = RightEdge; x >= last; x -= Step) {
        drawDie(plainImage(face), x, SlotTop);
        clear(x + SlotSize, SlotTop, x + SlotSize + Step, SlotTop + SlotSize);
        redrawRightEdge();
        // The edge changes only where the die covered it, inside this rectangle.
        showFrame(QRect(x, SlotTop, SlotSize + Step, SlotSize));
        if (x == last)
            showInSlot(slot, plainImage(face));
        co_await pause(RollPause);
    }
}

Task<> DiceTable::DropDie(int slot, int face)
{
    const int x = slotLeft(slot);
    showInSlot(slot, NoPicture);
    if (!m_animate()) {
        clear(x, SlotTop, x + SlotSize, SlotTop + SlotSize);
        showFrame(slotRect(slot));
        co_return;
    }
    for (int y = DropFirst; y <= DropLast; y += Step) {
        drawDie(markedImage(face), x, y);
        clear(x, y - Step, x + SlotSize, y);
        redrawBottomEdge();
        // The edge changes only where the die covered it, inside this rectangle.
        showFrame(QRect(x, y - Step, SlotSize, SlotSize + Step));
        co_await pause(DropPause);
    }
}

Task<> DiceTable::SlideDie(int fromSlot, int toSlot, int face)
{
    const int first = slotLeft(fromSlot);
    const int last = slotLeft(toSlot);
    showInSlot(fromSlot, NoPicture);
    if (!m_animate()) {
        settle(toSlot, plainImage(face));
        clear(first, SlotTop, first + SlotSize + Step, SlotTop + SlotSize);
        showFrame(QRegion(dieAt(last, SlotTop)) + QRect(first, SlotTop, SlotSize + Step, SlotSize));
        co_return;
    }
    for (int x = first; x >= last; x -= Step) {
        drawDie(plainImage(face), x, SlotTop);
        clear(x + SlotSize, SlotTop, x + SlotSize + Step, SlotTop + SlotSize);
        showFrame(QRect(x, SlotTop, SlotSize + Step, SlotSize));
        if (x == last)
            showInSlot(toSlot, plainImage(face));
        co_await pause(RollPause);
    }
}

Task<> DiceTable::MarkDie(int slot, int face)
{
    return changeLook(slot, { shrinkingImage(face, 1), shrinkingImage(face, 2), shrinkingImage(face, 3) }, markedImage(face));
}

Task<> DiceTable::UnmarkDie(int slot, int face)
{
    return changeLook(slot, { shrinkingImage(face, 3), shrinkingImage(face, 2), shrinkingImage(face, 1) }, plainImage(face));
}

Task<> DiceTable::changeLook(int slot, std::array<int, 3> frames, int finalIndex)
{
    const int x = slotLeft(slot);
    if (m_animate()) {
        for (const int index : frames) {
            drawDie(index, x, SlotTop);
            showFrame(slotRect(slot));
            co_await pause(LookPause);
        }
    }
    settle(slot, finalIndex);
    showFrame(slotRect(slot));
}

void DiceTable::RedrawDice(const DiceRow& dice, const MarkRow& marks)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        const int face = dice[slot];
        if (face != 0 || marks[slot])
            settle(slot, marks[slot] ? markedImage(face) : plainImage(face));
    }
    showFrame(QRect(slotLeft(1), SlotTop, slotLeft(SlotCount) + SlotSize - slotLeft(1), SlotSize));
}

void DiceTable::settle(int slot, int index)
{
    showInSlot(slot, index);
    drawDie(index, slotLeft(slot), SlotTop);
}

void DiceTable::showInSlot(int slot, int index)
{
    if (std::exchange(m_shown[slot], index) != index)
        emit slotLookChanged(slot);
}

DiceTable::SlotLook DiceTable::slotLook(int slot) const
{
    const int index = m_shown.at(slot);
    if (index == NoPicture)
        return {};
    return { index % FaceCountMax + 1, index >= markedImage(1) };
}

void DiceTable::drawEmptyTable()
{
    m_image.fill(TableGreen);
    fillDevice(QRect(0, 0, m_image.width(), frameWidth()), FrameBlack);
    fillDevice(QRect(0, 0, frameWidth(), m_image.height()), FrameBlack);
    redrawRightEdge();
    redrawBottomEdge();
}

// On a screen of another ratio the table is drawn afresh in its device
// pixels, with the dice its slots show, from the pictures made for it. A die
// on its way through an animation reappears with the animation's next frame.
void DiceTable::followScreen()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_ratio)
        return;
    m_ratio = ratio;
    m_image = DevicePixels::image({ Width, Height }, m_ratio, QImage::Format_RGB32);
    m_dice = DiceImages(m_ratio);
    drawEmptyTable();
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (m_shown[slot] != NoPicture)
            drawDie(m_shown[slot], slotLeft(slot), SlotTop);
    }
}

void DiceTable::paintEvent(QPaintEvent* event)
{
    followScreen();
    QPainter painter(this);
    painter.setClipRegion(event->region());
    DevicePixels::drawOneForOne(painter, m_image, size());
    // Once the table is on screen, its dice are made ready for the first
    // roll, which would otherwise stop to decode them.
    if (!m_dice.decodingBegun())
        QTimer::singleShot(DecodeAheadDelay, this, [this] { m_dice.decodeAhead(); });
}

void DiceTable::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const QPointF at = event->position();
    if (const auto slot = slotAt(QPoint(int(std::floor(at.x())), int(std::floor(at.y())))))
        pressSlot(*slot);
}

void DiceTable::pressSlot(int slot) { emit diePressed(slot); }

void DiceTable::fill(const QRect& logical, QColor colour)
{
    fillDevice(DevicePixels::rect(logical, m_ratio), colour);
}

void DiceTable::fillDevice(const QRect& device, QColor colour)
{
    QImage canvas = DevicePixels::canvas(m_image);
    QPainter(&canvas).fillRect(device, colour);
}

void DiceTable::drawDie(int index, int x, int y)
{
    QImage canvas = DevicePixels::canvas(m_image);
    QPainter painter(&canvas);
    m_dice.Draw(painter, x, y, index);
}

void DiceTable::clear(int left, int top, int right, int bottom)
{
    fill({ left, top, right - left, bottom - top }, TableGreen);
}

// The frame is as wide on all four sides, its right and bottom edges ending
// where the image ends.
int DiceTable::frameWidth() const { return DevicePixels::lineWidth(m_ratio); }

void DiceTable::redrawRightEdge()
{
    fillDevice(QRect(m_image.width() - frameWidth(), 0, frameWidth(), m_image.height()), FrameBlack);
}

void DiceTable::redrawBottomEdge()
{
    fillDevice(QRect(0, m_image.height() - frameWidth(), m_image.width(), frameWidth()), FrameBlack);
}

// Paints the changed part of the widget from the image and hands it to the
// window system before returning, so the frame is on screen during the pause
// that follows; update() would only queue it.
void DiceTable::showFrame(const QRegion& changed) { repaint(changed); }

Later DiceTable::pause(int milliseconds)
{
    return Later([this, milliseconds](Later::Ended ended) {
        m_pacer.wakeAfter(std::chrono::milliseconds(milliseconds), std::move(ended));
    });
}

}
