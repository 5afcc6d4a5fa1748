#include "game_accessibility.h"

#include "announcements.h"
#include "caption_label.h"
#include "dice_table.h"
#include "dice_table_accessible.h"
#include "flat_button.h"
#include "flat_button_accessible.h"
#include "game.h"
#include "score_grid.h"
#include "score_sheet.h"
#include "score_sheet_accessible.h"

#include <QAbstractButton>
#include <QApplication>

namespace tumblekast {

namespace {

// The factory the toolkit calls is a plain function.
GameAccessibility* s_installed = nullptr;

QAccessibleInterface* gameInterface(const QString&, QObject* object)
{
    GameAccessibility& game = *s_installed;
    if (auto* table = qobject_cast<DiceTable*>(object))
        return new DiceTableAccessible(table, game.focus());
    if (auto* grid = qobject_cast<ScoreGrid*>(object)) {
        if (auto* sheet = qobject_cast<ScoreSheet*>(grid->parentWidget()))
            return new ScoreGridAccessible(grid, sheet, game);
    }
    if (auto* button = qobject_cast<FlatButton*>(object))
        return new FlatButtonAccessible(button, game.focus());
    if (auto* label = qobject_cast<CaptionLabel*>(object))
        return new QAccessibleWidget(label, QAccessible::StaticText, label->text());
    return nullptr;
}

QAccessibleInterface* tableInterface(DiceTable* table) { return QAccessible::queryAccessibleInterface(table); }

QAccessibleInterface* gridInterface(ScoreSheet* sheet)
{
    return QAccessible::queryAccessibleInterface(sheet->findChild<ScoreGrid*>());
}

void tell(QAccessibleInterface* part, QAccessible::Event type)
{
    QAccessibleEvent event(part, type);
    QAccessible::updateAccessibility(&event);
}

void tellCheckedChanged(QAccessibleInterface* part)
{
    QAccessible::State changed;
    changed.checked = true;
    QAccessibleStateChangeEvent event(part, changed);
    QAccessible::updateAccessibility(&event);
}

}

GameAccessibility::GameAccessibility()
{
    if (s_installed || !QApplication::allWidgets().isEmpty())
        qFatal("the game's accessibility is made once, before any widget");
    s_installed = this;
    QAccessible::installFactory(gameInterface);
}

GameAccessibility::~GameAccessibility()
{
    QAccessible::removeFactory(gameInterface);
    s_installed = nullptr;
}

void GameAccessibility::follow(const Game& game, DiceTable& table, ScoreSheet& sheet, QAbstractButton& rollButton)
{
    stopFollowing();
    m_game = &game;
    m_table = &table;
    m_sheet = &sheet;
    m_rollButton = &rollButton;
    m_told = game.state();
    for (int slot = 1; slot <= SlotCount; ++slot)
        m_toldDice[slot] = table.slotLook(slot);
    m_connections = {
        connect(&sheet, &ScoreSheet::selectionChanged, this, &GameAccessibility::presentSelection),
        connect(&table, &DiceTable::slotLookChanged, this, &GameAccessibility::followSlot),
    };
}

void GameAccessibility::stopFollowing()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_game = nullptr;
    m_table = nullptr;
    m_sheet = nullptr;
    m_rollButton = nullptr;
}

const GameState& GameAccessibility::state() const
{
    static const GameState fresh;
    return m_game ? m_game->state() : fresh;
}

void GameAccessibility::actionFinished()
{
    if (!m_game)
        return;
    const GameState before = std::exchange(m_told, m_game->state());
    announce(before, m_told);
}

// The announcement first: the parts told of afterwards are no longer in
// focus, so the reader keeps them up to date without speaking of them. A
// reader speaks only of an object that gains the focus, so each announcement
// has a second place to go when the first is in focus already.
void GameAccessibility::announce(const GameState& before, const GameState& after)
{
    const Announcement announcement = announcementBetween(before, after);
    QAccessibleInterface* dice = tableInterface(m_table);
    QAccessibleInterface* roll = QAccessible::queryAccessibleInterface(m_rollButton);
    switch (announcement.subject) {
    case Announcement::Subject::Nothing:
        break;
    // Told by the table instead, the dice come with the roll button's offer.
    case Announcement::Subject::Roll:
        m_focus.present({ { roll, announcement.text },
            { dice, announcement.text + u' ' + roll->text(QAccessible::Name) + u'.' } });
        break;
    case Announcement::Subject::Dice:
        m_focus.present({ { dice, announcement.text }, { roll, announcement.text } });
        break;
    // The die in focus has told of its change as it happened.
    case Announcement::Subject::Die: {
        QAccessibleInterface* die = dice->child(announcement.slot - 1);
        if (!m_focus.isOn(die))
            m_focus.present({ { die, {} } });
        break;
    }
    case Announcement::Subject::Scores:
        m_focus.present({ { gridInterface(m_sheet), announcement.text }, { dice, announcement.text } });
        break;
    }
    tellChangedParts(before, after);
}

// The die in focus, if any, has told of each change already, or has just
// been presented as it is.
void GameAccessibility::tellChangedParts(const GameState& before, const GameState& after)
{
    for (int slot = 1; slot <= SlotCount; ++slot) {
        if (m_focus.isOn(tableInterface(m_table)->child(slot - 1)))
            m_toldDice[slot] = m_table->slotLook(slot);
        else
            tellChangedDie(slot);
    }
    QAccessibleTableInterface* scores = gridInterface(m_sheet)->tableInterface();
    for (int row = 1; row <= ScoreRowCount; ++row) {
        if (before.Score[row] != after.Score[row])
            tell(scores->cellAt(row - 1, 0), QAccessible::NameChanged);
    }
}

void GameAccessibility::tellChangedDie(int slot)
{
    const DiceTable::SlotLook now = m_table->slotLook(slot);
    const DiceTable::SlotLook told = std::exchange(m_toldDice[slot], now);
    QAccessibleInterface* die = tableInterface(m_table)->child(slot - 1);
    if (now.face != told.face)
        tell(die, QAccessible::NameChanged);
    if (now.marked != told.marked)
        tellCheckedChanged(die);
}

// The reader follows the die in focus, and keeps what it knows of it: a die
// marked a moment ago that the next roll takes away is told as it goes, and
// not left checked in the reader's mind while the table shows it empty. The
// others are told once the input is done, once.
void GameAccessibility::followSlot(int slot)
{
    if (m_focus.isOn(tableInterface(m_table)->child(slot - 1)))
        tellChangedDie(slot);
}

// "Chance, 23": the category's button in focus, with what booking it would
// write now.
void GameAccessibility::presentSelection(std::optional<int> row)
{
    if (!row || !m_sheet)
        return;
    m_focus.present({ { QAccessible::queryAccessibleInterface(m_sheet->categoryButton(*row)), bookingPreview(state(), *row) } });
}

}
