#include "main_form.h"

#include "core_text.h"
#include "dice_table.h"
#include "message_boxes.h"
#include "score_sheet.h"
#include "shape.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QToolButton>

namespace tumblekast {

void TMainForm::PaintTable() { ImgTable->PaintTable(); }
void TMainForm::RollInDie(int slot, int face) { ImgTable->RollInDie(slot, face); }
void TMainForm::DropDie(int slot, int face) { ImgTable->DropDie(slot, face); }
void TMainForm::SlideDie(int fromSlot, int toSlot, int face) { ImgTable->SlideDie(fromSlot, toSlot, face); }
void TMainForm::MarkDie(int slot, int face) { ImgTable->MarkDie(slot, face); }
void TMainForm::UnmarkDie(int slot, int face) { ImgTable->UnmarkDie(slot, face); }
void TMainForm::RedrawDice(const DiceRow& dice, const MarkRow& marks) { ImgTable->RedrawDice(dice, marks); }

void TMainForm::PlayWave(std::string_view name, bool wait)
{
    if (!wait)
        return m_sound.PlayWave(name);
    QEventLoop untilEnded;
    m_sound.PlayWave(name, [&untilEnded] { untilEnded.quit(); });
    untilEnded.exec(QEventLoop::ExcludeUserInputEvents);
}

bool TMainForm::SortDiceAutomatically() const
{
    return MainMenuOptionsSortDiceAutomatically->isChecked();
}

void TMainForm::ShowInformation(std::string_view text)
{
    m_boxes.information(toQString(text));
}

bool TMainForm::Confirm(std::string_view text)
{
    return m_boxes.confirm(toQString(text));
}

void TMainForm::SetRollButton(std::string_view caption, bool enabled, RollPlate plate)
{
    BtnRoll->setText(toQString(caption));
    BtnRoll->setEnabled(enabled);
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

void TMainForm::ProcessPendingInput()
{
    QCoreApplication::processEvents();
}

void TMainForm::ActionFinished()
{
    emit inputHandled();
}

}
