/*
 * Makes up random player input for the game window and sends it as real events. randomInput picks
 * a kind of input by weight, or a menu key while a popup is open. Each maker turns the random
 * source, and sometimes the window's current state, into a PlayerInput value. sendInput replays
 * that value on the window through the Sender visitor, and describe names it for messages. The
 * switches and name arrays map enum values in their declared order, so they must follow the enums.
 */
#include "random_input.h"

#include "categories.h"
#include "dice_table.h"
#include "main_form.h"
#include "score_sheet.h"
#include "table_layout.h"

#include <QAccessible>
#include <QApplication>
#include <QAction>
#include <QKeySequence>
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

#include <array>
#include <numeric>
#include <vector>

namespace tumblekast::test {

int uniform(Random& random, int low, int high)
{
    // Both bounds are inclusive: uniform(random, 1, 6) can return 1 or 6.
    return std::uniform_int_distribution<int>(low, high)(random);
}

bool chance(Random& random, double probability)
{
    return std::bernoulli_distribution(probability)(random);
}

namespace {

using namespace TableLayout;

PlayerInput pressDie(Random& random, const TMainForm&)
{
    // right() and bottom() are the last pixels inside the rect, so the point always lies within
    // the chosen slot.
    const QRect slot = slotRect(uniform(random, 1, SlotCount));
    return TablePress { { uniform(random, slot.left(), slot.right()), uniform(random, slot.top(), slot.bottom()) } };
}

// The gaps between the slots, the margins round them and the frame.
PlayerInput pressBesideDice(Random& random, const TMainForm&)
{
    QPoint at;
    // Draws again until the point hits no slot. This ends only because part of the table rectangle
    // lies outside every slot.
    do
        at = { uniform(random, 0, RightEdge), uniform(random, 0, BottomEdge) };
    while (slotAt(at));
    return TablePress { at };
}

PlayerInput pressWithRightButton(Random& random, const TMainForm&)
{
    // The point may land on a die or beside one.
    return TablePress { { uniform(random, 0, RightEdge), uniform(random, 0, BottomEdge) }, Qt::RightButton };
}

PlayerInput clickCategory(Random& random, const TMainForm& form)
{
    std::vector<int> rows;
    // Half the time any category may be clicked, booked or not, so clicks on disabled buttons are
    // tried too.
    const bool onlyOpen = chance(random, 0.5);
    for (const CategoryRule& rule : categoryRules()) {
        if (!onlyOpen || form.scoreSheet().categoryButton(rule.row)->isEnabled())
            rows.push_back(rule.row);
    }
    // When every category is booked and only open ones were wanted, the first rule's row is
    // clicked anyway.
    if (rows.empty())
        return CategoryClick { categoryRules()[0].row };
    return CategoryClick { rows[std::size_t(uniform(random, 0, int(rows.size()) - 1))] };
}

PlayerInput clickRoll(Random&, const TMainForm&) { return ButtonClick { BigButton::Roll }; }
PlayerInput clickSort(Random&, const TMainForm&) { return ButtonClick { BigButton::Sort }; }
PlayerInput clickInvert(Random&, const TMainForm&) { return ButtonClick { BigButton::Invert }; }
PlayerInput pressSpace(Random&, const TMainForm&) { return KeyPress { Qt::Key_Space, {} }; }

// "0" to "9", now and then from the numeric keypad.
PlayerInput pressDigit(Random& random, const TMainForm&)
{
    const auto key = Qt::Key(Qt::Key_0 + uniform(random, 0, 9));
    // The keypad modifier makes the same digit arrive as a keypad key.
    return KeyPress { key, chance(random, 0.25) ? Qt::KeypadModifier : Qt::NoModifier };
}

PlayerInput pressR(Random& random, const TMainForm&)
{
    return KeyPress { Qt::Key_R, chance(random, 0.5) ? Qt::ShiftModifier : Qt::NoModifier };
}

PlayerInput pressAltR(Random&, const TMainForm&) { return KeyPress { Qt::Key_R, Qt::AltModifier }; }

PlayerInput pressFunctionKey(Random& random, const TMainForm&)
{
    // One of F1, F2 or F3.
    return KeyPress { Qt::Key(Qt::Key_F1 + uniform(random, 0, 2)), {} };
}

// The keys that choose and book a category, Enter more often than the rest
// would make it by chance, so that bookings from the keyboard are common.
PlayerInput pressCategoryKey(Random& random, const TMainForm&)
{
    // Return is listed twice, so it comes up with chance 2/8 against 1/8 for each other key.
    constexpr std::array<Qt::Key, 8> Keys { Qt::Key_Up, Qt::Key_Down, Qt::Key_Home, Qt::Key_End, Qt::Key_Return,
        Qt::Key_Enter, Qt::Key_Escape, Qt::Key_Return };
    const Qt::Key key = Keys[std::size_t(uniform(random, 0, int(Keys.size()) - 1))];
    // Enter carries the keypad modifier, as the keypad's Enter key does.
    return KeyPress { key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier };
}

PlayerInput toggleOption(Random& random, const TMainForm&)
{
    // The three values 0 to 2 are the three cases handled by optionItem and the Describer's names.
    return OptionToggle { Option(uniform(random, 0, 2)) };
}

PlayerInput openMenu(Random& random, const TMainForm&)
{
    return MenuOpen { Menu(uniform(random, 0, 2)), chance(random, 0.5) };
}

PlayerInput pressAsAReader(Random& random, const TMainForm&)
{
    // Slot 0 stands for the roll button (see pressedByAReader); 1 to SlotCount are the dice.
    return ReaderPress { uniform(random, 0, SlotCount) };
}

// The keys that move through a menu, open a submenu and choose an item.
PlayerInput pressMenuKey(Random& random)
{
    // Return is listed twice, so choosing an item is twice as likely as any single move.
    constexpr std::array Keys { Qt::Key_Down, Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Return, Qt::Key_Return,
        Qt::Key_Escape };
    return KeyPress { Keys[std::size_t(uniform(random, 0, int(Keys.size()) - 1))], {} };
}

struct Choice {
    int weight;
    PlayerInput (*make)(Random&, const TMainForm&);
};

constexpr double MenuKeyChanceWhileOpen = 0.5;

// Roughly how often a restless player does each thing.
constexpr std::array<Choice, 16> Choices { {
    { 20, pressDie },
    { 4, pressBesideDice },
    { 3, pressWithRightButton },
    { 14, clickCategory },
    { 8, clickRoll },
    { 4, clickSort },
    { 4, clickInvert },
    { 10, pressSpace },
    { 12, pressDigit },
    { 4, pressR },
    { 1, pressAltR },
    { 1, pressFunctionKey },
    { 10, pressCategoryKey },
    { 3, toggleOption },
    { 6, openMenu },
    { 4, pressAsAReader },
} };

QAction* optionItem(const TMainForm& form, Option option)
{
    switch (option) {
    case Option::AutoSort:
        return form.MainMenuOptionsSortDiceAutomatically;
    case Option::AnimateDice:
        return form.MainMenuOptionsAnimateDice;
    case Option::SoundEffects:
        return form.MainMenuOptionsSoundEffects;
    }
    return nullptr;
}

QToolButton* bigButton(const TMainForm& form, BigButton button)
{
    switch (button) {
    case BigButton::Roll:
        return form.BtnRoll;
    case BigButton::Sort:
        return form.BtnSort;
    case BigButton::Invert:
        return form.BtnInvert;
    }
    return nullptr;
}

void clickAt(TMainForm& form, const QWidget& widget, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Clicks go to the form's window at the widget's point mapped into form coordinates, so they
    // pass through the window's normal mouse handling.
    QTest::mouseClick(form.windowHandle(), button, {}, widget.mapTo(&form, at));
}

QMenu* menuOf(const TMainForm& form, Menu menu)
{
    switch (menu) {
    case Menu::Game:
        return form.MainMenuGame;
    case Menu::Options:
        return form.MainMenuOptions;
    case Menu::Help:
        return form.MainMenuHelp;
    }
    return nullptr;
}

QAccessibleInterface* pressedByAReader(const TMainForm& form, int slot)
{
    if (slot == 0)
        return QAccessible::queryAccessibleInterface(form.BtnRoll);
    // Dice slots 1 to SlotCount are the table's accessible children 0 to SlotCount - 1.
    return QAccessible::queryAccessibleInterface(form.ImgTable)->child(slot - 1);
}

struct Sender {
    TMainForm& form;

    void operator()(const TablePress& press) const { clickAt(form, *form.ImgTable, press.at, press.button); }
    void operator()(const ButtonClick& click) const
    {
        const QToolButton* button = bigButton(form, click.button);
        clickAt(form, *button, button->rect().center());
    }
    // The sheet scrolls, as the player would scroll it, until the button shows.
    void operator()(const CategoryClick& click) const
    {
        QToolButton* button = form.scoreSheet().categoryButton(click.row);
        // Scrolling first makes the button's centre fall inside the visible sheet before the
        // click.
        form.SboxScores->ensureWidgetVisible(button);
        clickAt(form, *button, button->rect().center());
    }
    void operator()(const KeyPress& press) const { QTest::keyClick(form.windowHandle(), press.key, press.modifiers); }
    void operator()(const OptionToggle& toggle) const { optionItem(form, toggle.option)->trigger(); }
    void operator()(const MenuOpen& open) const
    {
        QMenu* menu = menuOf(form, open.menu);
        if (open.byKey) {
            // Alt with the title's mnemonic letter opens the menu from the keyboard; otherwise the
            // click goes to the centre of the menu's entry on the bar.
            const QKeySequence mnemonic = QKeySequence::mnemonic(menu->title());
            QTest::keyClick(form.windowHandle(), mnemonic[0].key(), Qt::AltModifier);
            return;
        }
        const QMenuBar& bar = *form.menuBar();
        clickAt(form, bar, bar.actionGeometry(menu->menuAction()).center());
    }
    void operator()(const ReaderPress& press) const
    {
        QAccessibleInterface* pressed = pressedByAReader(form, press.slot);
        // A press with no accessible action does nothing.
        if (pressed && pressed->actionInterface())
            pressed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
};

struct Describer {
    QString operator()(const TablePress& press) const
    {
        return QStringLiteral("%1 press on the table at (%2, %3)")
            .arg(press.button == Qt::LeftButton ? QStringLiteral("left") : QStringLiteral("right"))
            .arg(press.at.x())
            .arg(press.at.y());
    }
    QString operator()(const ButtonClick& click) const
    {
        // Indexed by the enum value, so the names follow the order of BigButton.
        constexpr std::array names { "BtnRoll", "BtnSort", "BtnInvert" };
        return QStringLiteral("click on %1").arg(QLatin1String(names[std::size_t(click.button)]));
    }
    QString operator()(const CategoryClick& click) const
    {
        const std::string_view caption = ruleForRow(click.row)->caption;
        return QStringLiteral("click on category \"%1\"").arg(QLatin1String(caption.data(), qsizetype(caption.size())));
    }
    QString operator()(const KeyPress& press) const
    {
        // The key and its modifiers are combined into one sequence, which prints as text such as
        // "Alt+R".
        return QStringLiteral("key %1").arg(QKeySequence(press.key | press.modifiers).toString());
    }
    QString operator()(const MenuOpen& open) const
    {
        constexpr std::array names { "Game", "Options", "Help" };
        return QStringLiteral("menu %1 opened by %2")
            .arg(QLatin1String(names[std::size_t(open.menu)]), open.byKey ? QStringLiteral("its key") : QStringLiteral("a click"));
    }
    QString operator()(const ReaderPress& press) const
    {
        return press.slot == 0 ? QStringLiteral("a reader's press on BtnRoll")
                               : QStringLiteral("a reader's press on die %1").arg(press.slot);
    }
    QString operator()(const OptionToggle& toggle) const
    {
        constexpr std::array names { "Sort dice automatically", "Animate dice", "Sound effects" };
        return QStringLiteral("toggle \"%1\"").arg(QLatin1String(names[std::size_t(toggle.option)]));
    }
};

}

PlayerInput randomInput(Random& random, const TMainForm& form)
{
    // A player with a menu open mostly uses it.
    if (QApplication::activePopupWidget() && chance(random, MenuKeyChanceWhileOpen))
        return pressMenuKey(random);
    // Computed once; the weights above add up to 108.
    static const int totalWeight = std::accumulate(Choices.begin(), Choices.end(), 0,
        [](int sum, const Choice& choice) { return sum + choice.weight; });
    // Subtracting weights in order finds the entry whose range holds pick: 1 to 20 gives pressDie,
    // 21 to 24 gives pressBesideDice, and 105 to 108 gives pressAsAReader.
    int pick = uniform(random, 1, totalWeight);
    for (const Choice& choice : Choices) {
        pick -= choice.weight;
        if (pick <= 0)
            return choice.make(random, form);
    }
    // Since pick never exceeds the total weight, the loop returns before reaching this line.
    return Choices.back().make(random, form);
}

void sendInput(TMainForm& form, const PlayerInput& input)
{
    std::visit(Sender { form }, input);
}

QString describe(const PlayerInput& input)
{
    return std::visit(Describer {}, input);
}

}
