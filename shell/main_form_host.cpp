/*
 * Plays the game's host by handing each call on: dice drawing and animations to the dice table,
 * sheet writes to the score sheet, sounds to the sound effects, boxes to the message boxes with
 * the text turned by playerText, and input to what the input gate's owner returns.
 */
#include "main_form.h"

#include "core_text.h"
#include "dice_table.h"
#include "message_boxes.h"
#include "score_sheet.h"
#include "shape.h"

#include "input_gate.h"

#include <QApplication>
#include <QToolButton>

namespace tumblekast {

void TMainForm::PaintTable() { ImgTable->PaintTable(); }
Task<> TMainForm::RollInDie(int slot, int face) { return ImgTable->RollInDie(slot, face); }
Task<> TMainForm::DropDie(int slot, int face) { return ImgTable->DropDie(slot, face); }
Task<> TMainForm::SlideDie(int fromSlot, int toSlot, int face) { return ImgTable->SlideDie(fromSlot, toSlot, face); }
Task<> TMainForm::MarkDie(int slot, int face) { return ImgTable->MarkDie(slot, face); }
Task<> TMainForm::UnmarkDie(int slot, int face) { return ImgTable->UnmarkDie(slot, face); }
void TMainForm::RedrawDice(const DiceRow& dice, const MarkRow& marks) { ImgTable->RedrawDice(dice, marks); }

Task<> TMainForm::PlayWave(std::string_view name, bool wait)
{
    // Without waiting, the sound only starts and the task ends at once; with waiting, the task
    // ends when the sound effects call the ended callback.
    if (!wait) {
        m_sound.PlayWave(name);
        co_return;
    }
    co_await Later([this, name](Later::Ended ended) { m_sound.PlayWave(name, std::move(ended)); });
}

bool TMainForm::SortDiceAutomatically() const
{
    return MainMenuOptionsSortDiceAutomatically->isChecked();
}

void TMainForm::ShowInformation(std::string_view text)
{
    m_boxes.information(playerText(text));
}

bool TMainForm::Confirm(std::string_view text)
{
    return m_boxes.confirm(playerText(text));
}

void TMainForm::SetRollButton(std::string_view caption, bool enabled, RollPlate plate)
{
    BtnRoll->setText(playerText(caption));
    BtnRoll->setEnabled(enabled);
    // The shape and the button's backdrop take the same colour, since the plate shows through the
    // button; any plate other than peach takes the palette's button colour.
    const QColor plateColour = plate == RollPlate::Peach ? PlateColour : palette().color(QPalette::Button);
    Shape1->setBrushColour(plateColour);
    BtnRoll->setBackdrop(plateColour);
}

void TMainForm::DisableCategory(int row)
{
    m_sheet->disableCategory(row);
}

void TMainForm::WriteEarlyMark(int row, int mark)
{
    m_sheet->writeEarlyMark(row, mark);
}

void TMainForm::WriteScore(int row, int value)
{
    m_sheet->writeScore(row, value);
}

Task<std::optional<GameInput>> TMainForm::LetInputIn(LetIn how)
{
    return m_gate->owner().letIn(how);
}

void TMainForm::HoldInput(GameInput input)
{
    m_gate->owner().hold(input);
}

void TMainForm::ActionFinished()
{
    // Tells listeners that the game has handled a piece of input to its end.
    emit inputHandled();
}

void TMainForm::OperationsDone()
{
    m_gate->owner().operationsDone();
}

}
