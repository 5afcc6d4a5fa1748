/*
 * Drives the game window, TMainForm, built by FormFixture around stub message boxes, a stub
 * desktop and a queue of dice faces. Keys go through the window's QWindow, so they pass the
 * application's routing, the menu bar and shortcuts as typed keys do. Before each test, init
 * empties the recorded boxes and the faces, restores the desktop and deletes the settings file
 * beside the program. The faces, desktop and settings file must be set before the action or
 * makeForm that reads them. Destroying the form writes the settings file, so settings checks read
 * it after m_form.reset().
 */
#include "score_sheet.h"
#include "shape.h"
#include "test_doubles.h"
#include "window_placement.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <private/qguiapplication_p.h>

using namespace tumblekast;
using namespace tumblekast::test;

// The game window as the player meets it: keys sent through the window
// system as a real key press would arrive, menus, resizing, and the settings
// read at its start and written at its end.
class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void noControlTakesTheFocus();
    void spaceRollsEvenWhileTheRollButtonIsDisabled();
    void rollKeyClicksOnlyAnEnabledRollButton_data();
    void rollKeyClicksOnlyAnEnabledRollButton();
    void rollKeyActsBeforeTheKeysTypedAfterIt_data();
    void rollKeyActsBeforeTheKeysTypedAfterIt();
    void digitKeysToggleMarks();
    void functionKeysAnswerNotYetImplemented_data();
    void functionKeysAnswerNotYetImplemented();
    void altWithAMenuLetterOpensTheMenu_data();
    void altWithAMenuLetterOpensTheMenu();
    void altAloneLeadsToTheMenuBar();
    void autoSortIsReadAtTheMomentOfTheRoll_data();
    void autoSortIsReadAtTheMomentOfTheRoll();
    void scratchQuestionDecidesTheBooking_data();
    void scratchQuestionDecidesTheBooking();
    void categoryKeysChooseAndBookOpenCategories_data();
    void categoryKeysChooseAndBookOpenCategories();
    void scoreBoxFollowsTheWindowHeight_data();
    void scoreBoxFollowsTheWindowHeight();
    void exitClosesWithoutAsking();

    void startWithoutFileUsesDefaultsAndCreatesIt();
    void startReadsTheFileBesideTheProgramNotTheCurrentFolder();
    void storedPositionOpensTheWindowWhereItsCaptionIsOnAScreen_data();
    void storedPositionOpensTheWindowWhereItsCaptionIsOnAScreen();
    void sessionManagersSaveWritesTheSettingsAsExitDoes();
    void heightSavedOnALargerScreenOpensWholeOnASmallOne_data();
    void heightSavedOnALargerScreenOpensWholeOnASmallOne();
    void positionIsWrittenBackAsReadWhereThePlatformKeepsItToItself_data();
    void positionIsWrittenBackAsReadWhereThePlatformKeepsItToItself();

private:
    std::unique_ptr<TMainForm> showForm();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void rollToTheLastRoll();

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void MainFormTest::init()
{
    // Each test starts with no box shown and no faces queued, so the expected lists hold only what
    // that test caused.
    m_fixture.boxes.shown.clear();
    m_fixture.faces.clear();
    m_fixture.desktop.reportsPositions = true;
    m_fixture.desktop.screenAreas = StubDesktop().screenAreas;
    // Deleting the file gives every test the default settings unless it writes its own file first.
    QFile::remove(settingsBesideProgram());
}

void MainFormTest::cleanup()
{
    // Destroying the window here writes its settings file and leaves no window into the next test.
    m_form.reset();
}

std::unique_ptr<TMainForm> MainFormTest::showForm()
{
    auto form = m_fixture.makeForm();
    form->show();
    form->activateWindow();
    // A window that never becomes active only warns here; the key checks that follow then fail on
    // their own.
    if (!QTest::qWaitForWindowActive(form.get()))
        qWarning("the game window did not become active");
    return form;
}

void MainFormTest::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Sending to the QWindow, not the widget, lets the key pass the application's shortcut and
    // menu handling, as a real key press does.
    QTest::keyClick(m_form->windowHandle(), key, modifiers);
}

// Three rolls, re-rolling the die in slot 1 each time, leave no roll.
void MainFormTest::rollToTheLastRoll()
{
    // Six faces for the first roll, then one 6 for each of the two re-rolls of slot 1.
    m_fixture.faces = { 1, 2, 3, 4, 5, 6, 6, 6 };
    press(Qt::Key_Space);
    press(Qt::Key_1);
    press(Qt::Key_Space);
    press(Qt::Key_1);
    // RollNo counts the next roll: 1 before any, 4 after these three.
    press(Qt::Key_Space);
}

// The game's keys reach the window only while no control holds the focus;
// a focused button would take Space for itself. The window holds it, so a
// screen reader that asks for the focused object is answered at once.
void MainFormTest::noControlTakesTheFocus()
{
    m_form = showForm();
    // A clicked button is the likeliest control to take the focus, so one is clicked before the
    // check.
    m_form->scoreSheet().categoryButton(1)->click();

    for (const QWidget* control : m_form->findChildren<QWidget*>()) {
        // Child windows such as the menus are left out: only controls inside the game window may
        // not take the focus.
        if (!control->isWindow())
            QVERIFY2(control->focusPolicy() == Qt::NoFocus, qPrintable(control->objectName()));
    }
    QCOMPARE(QApplication::focusWidget(), m_form.get());
    QVERIFY(QAccessible::queryAccessibleInterface(m_form.get())->state().focused);
}

void MainFormTest::spaceRollsEvenWhileTheRollButtonIsDisabled()
{
    m_form = showForm();

    rollToTheLastRoll();
    QCOMPARE(m_form->game().state().RollNo, 4);
    QCOMPARE(m_form->BtnRoll->text(), QStringLiteral("Place score"));
    QVERIFY(!m_form->BtnRoll->isEnabled());
    QCOMPARE(m_form->Shape1->brushColour(), m_form->palette().color(QPalette::Button));
    QVERIFY(m_fixture.boxes.shown.isEmpty());

    // The disabled button can't be clicked, yet Space still reaches the game, which answers with
    // its message.
    press(Qt::Key_Space);

    QCOMPARE(m_fixture.boxes.shown, QStringList { QStringLiteral("Information: Please select which dice to roll.") });
}

void MainFormTest::rollKeyClicksOnlyAnEnabledRollButton_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("r") << Qt::KeyboardModifiers(Qt::NoModifier);
    QTest::newRow("R") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Alt+R") << Qt::KeyboardModifiers(Qt::AltModifier);
}

void MainFormTest::rollKeyClicksOnlyAnEnabledRollButton()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_form = showForm();
    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };

    press(Qt::Key_R, modifiers);
    QCOMPARE(m_form->game().state().RollNo, 2);
    QCOMPARE(m_form->BtnRoll->text(), QStringLiteral("&Roll (2nd)"));

    // Two more rolls by Space; the roll button is then disabled.
    m_fixture.faces = { 6, 6 };
    // Slot 1 is marked before each roll, and the two queued 6s become its new faces.
    press(Qt::Key_1);
    press(Qt::Key_Space);
    press(Qt::Key_1);
    press(Qt::Key_Space);
    QVERIFY(!m_form->BtnRoll->isEnabled());

    // The spy must exist before R is pressed, or the signal for the key after it could be missed.
    QSignalSpy handled(m_form.get(), &TMainForm::inputHandled);
    press(Qt::Key_R, modifiers);
    // The game handles input in order: once it has handled the die's key
    // after R, whatever R started has shown.
    press(Qt::Key_1);
    QTRY_VERIFY(!handled.isEmpty());

    QCOMPARE(m_form->game().state().RollNo, 4);
    // R on a disabled button is swallowed: no fourth roll and, unlike Space, no message.
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

void MainFormTest::rollKeyActsBeforeTheKeysTypedAfterIt_data()
{
    // The same three spellings of the roll key: r, Shift+R and Alt+R.
    rollKeyClicksOnlyAnEnabledRollButton_data();
}

// The digit typed right after the roll key marks a die of the new roll; it
// must not mark one of the old dice, which would then be rolled as well.
void MainFormTest::rollKeyActsBeforeTheKeysTypedAfterIt()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);
    m_form = showForm();
    m_fixture.faces = { 1, 2, 3, 4, 5, 6, 6, 6 };
    press(Qt::Key_Space);
    // Die 2 is marked, so R re-rolls only that die and takes the 6.
    press(Qt::Key_2);

    press(Qt::Key_R, modifiers);
    press(Qt::Key_1);

    const GameState& state = m_form->game().state();
    // RollNo 3 means R rolled once after the Space roll, before the 1 that follows it was handled.
    QCOMPARE(state.RollNo, 3);
    QCOMPARE(QList<int>(state.Dice.begin() + 1, state.Dice.end()), (QList<int> { 1, 3, 4, 5, 6, 6 }));
    // Only slot 1 is marked, and slot 2 is no longer marked, so the 1 marked a die of the new
    // roll. Slot 0 is left out because the rows count dice from 1.
    QCOMPARE(QList<bool>(state.RollMark.begin() + 1, state.RollMark.end()),
        (QList<bool> { true, false, false, false, false, false }));
}

void MainFormTest::digitKeysToggleMarks()
{
    m_form = showForm();
    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
    press(Qt::Key_Space);

    press(Qt::Key_2);
    press(Qt::Key_5);
    press(Qt::Key_6, Qt::KeypadModifier);
    press(Qt::Key_6);
    press(Qt::Key_3, Qt::KeypadModifier);
    // Only 1 to 6 mark a die; these keys must change nothing.
    for (const Qt::Key ignored : { Qt::Key_0, Qt::Key_7, Qt::Key_8, Qt::Key_9 })
        press(ignored);

    const MarkRow marks = m_form->game().state().RollMark;
    // Traced: 2, 5 and keypad 6 mark, plain 6 unmarks 6 again, and keypad 3 marks, leaving 2, 3
    // and 5 marked.
    QCOMPARE((QList<bool> { marks[1], marks[2], marks[3], marks[4], marks[5], marks[6] }),
        (QList<bool> { false, true, true, false, true, false }));
}

void MainFormTest::functionKeysAnswerNotYetImplemented_data()
{
    QTest::addColumn<Qt::Key>("key");

    QTest::newRow("F1") << Qt::Key_F1;
    QTest::newRow("F2") << Qt::Key_F2;
    QTest::newRow("F3") << Qt::Key_F3;
}

void MainFormTest::functionKeysAnswerNotYetImplemented()
{
    QFETCH(Qt::Key, key);
    m_form = showForm();

    press(key);

    QCOMPARE(m_fixture.boxes.shown, QStringList { QStringLiteral("Information: Not yet implemented.") });
    // RollNo still 1 shows the function key started no roll.
    QCOMPARE(m_form->game().state().RollNo, 1);
}

void MainFormTest::altWithAMenuLetterOpensTheMenu_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("menu");

    QTest::newRow("Alt+G") << Qt::Key_G << QStringLiteral("MainMenuGame");
    QTest::newRow("Alt+O") << Qt::Key_O << QStringLiteral("MainMenuOptions");
    QTest::newRow("Alt+H") << Qt::Key_H << QStringLiteral("MainMenuHelp");
}

void MainFormTest::altWithAMenuLetterOpensTheMenu()
{
    QFETCH(Qt::Key, key);
    QFETCH(QString, menu);
    m_form = showForm();
    // The menu is found by its object name, so the row fails early if the name is wrong.
    auto* opened = m_form->findChild<QMenu*>(menu);
    QVERIFY(opened);

    press(key, Qt::AltModifier);

    // The popup may open only once queued events run, so the check is retried until it passes or
    // times out.
    QTRY_VERIFY(opened->isVisible());
    // Closing the popup keeps it from holding the keyboard for the later presses.
    opened->close();
    QCOMPARE(m_form->game().state().RollNo, 1);
}

// The menu bar hears Alt typed alone as the key is typed; Down then opens
// the first menu, as on the platform.
void MainFormTest::altAloneLeadsToTheMenuBar()
{
    m_form = showForm();

    // The press carries AltModifier, as the platform reports it while Alt is down; the release is
    // sent on its own, with no other key between.
    QTest::keyPress(m_form->windowHandle(), Qt::Key_Alt, Qt::AltModifier);
    QTest::keyRelease(m_form->windowHandle(), Qt::Key_Alt);
    press(Qt::Key_Down);

    QTRY_VERIFY(m_form->MainMenuGame->isVisible());
    m_form->MainMenuGame->close();
    QCOMPARE(m_form->game().state().RollNo, 1);
}

void MainFormTest::autoSortIsReadAtTheMomentOfTheRoll_data()
{
    QTest::addColumn<int>("toggles");
    QTest::addColumn<bool>("sorted");

    QTest::newRow("never chosen") << 0 << false;
    QTest::newRow("chosen once") << 1 << true;
    QTest::newRow("chosen twice") << 2 << false;
}

void MainFormTest::autoSortIsReadAtTheMomentOfTheRoll()
{
    QFETCH(int, toggles);
    QFETCH(bool, sorted);
    m_form = showForm();
    m_fixture.faces = { 6, 5, 4, 3, 2, 1 };

    // Each trigger flips the checked option, so an odd count leaves sorting on.
    for (int i = 0; i < toggles; ++i)
        m_form->MainMenuOptionsSortDiceAutomatically->trigger();
    m_form->BtnRoll->click();

    const DiceRow dice = m_form->game().state().Dice;
    // Faces come in falling order, 6 to 1; sorted, slot 1 holds 1 and slot 6 holds 6. After two
    // toggles the option is off again, so slot 1 keeps the 6 and the row expects false.
    QCOMPARE(dice[1] == 1 && dice[6] == 6, sorted);
}

void MainFormTest::scratchQuestionDecidesTheBooking_data()
{
    QTest::addColumn<bool>("answer");
    QTest::newRow("Yes scratches") << true;
    QTest::newRow("No keeps it open") << false;
}

void MainFormTest::scratchQuestionDecidesTheBooking()
{
    QFETCH(bool, answer);
    m_fixture.boxes.confirmAnswers = { answer };
    m_fixture.faces = { 1, 1, 2, 2, 3, 4 };
    // The window isn't shown: button clicks need no active window.
    m_form = m_fixture.makeForm();
    m_form->BtnRoll->click();
    // The faces hold no five of a kind, so booking Yatzy asks whether to scratch it.
    m_form->scoreSheet().categoryButton(Row::Yatzy)->click();
    QCOMPARE(m_fixture.boxes.shown, QStringList { QStringLiteral("Confirm: You don't have a Yatzy. Scratch?") });
    // Yes books 0 and disables the button; No leaves the row at EmptyRow and the button enabled.
    QCOMPARE(m_form->game().state().Score[Row::Yatzy], answer ? 0 : EmptyRow);
    QCOMPARE(m_form->scoreSheet().categoryButton(Row::Yatzy)->isEnabled(), !answer);
}

void MainFormTest::scoreBoxFollowsTheWindowHeight_data()
{
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("scoreBox");

    QTest::newRow("smallest") << 386 << 386 << 109;
    QTest::newRow("default") << 450 << 450 << 173;
    QTest::newRow("largest") << 634 << 634 << 357;
    // Requested heights are clamped to 386 through 634. In every row, the score box is 277 pixels
    // shorter than the window.
    QTest::newRow("below the limit") << 300 << 386 << 109;
    QTest::newRow("above the limit") << 1000 << 634 << 357;
}

void MainFormTest::scoreBoxFollowsTheWindowHeight()
{
    QFETCH(int, requested);
    QFETCH(int, height);
    QFETCH(int, scoreBox);
    m_form = showForm();

    m_form->setWindowHeight(requested);

    // The new height may arrive only after the resize is handled, so it is polled.
    QTRY_COMPARE(m_form->windowHeight(), height);
    QCOMPARE(m_form->SboxScores->height(), scoreBox);
    // Height changes must leave the width as it is.
    QCOMPARE(m_form->width() + 2 * WindowPlacement::FrameBorder, WindowPlacement::Width);
}

void MainFormTest::exitClosesWithoutAsking()
{
    m_form = showForm();
    m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
    press(Qt::Key_Space);

    // Even after a roll, Exit closes with no question and no message.
    m_form->MainMenuGameExit->trigger();

    QVERIFY(!m_form->isVisible());
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

void MainFormTest::startWithoutFileUsesDefaultsAndCreatesIt()
{
    m_form = showForm();

    QCOMPARE(m_form->pos(), QPoint(64, 32));
    QCOMPARE(m_form->windowHeight(), 450);
    QVERIFY(!m_form->MainMenuOptionsSortDiceAutomatically->isChecked());
    QVERIFY(m_form->MainMenuOptionsAnimateDice->isChecked());
    QVERIFY(m_form->MainMenuOptionsSoundEffects->isChecked());
    QVERIFY(!m_form->MainMenuOptionsMusic->isChecked());
    QVERIFY(!m_form->MainMenuOptionsMusic->isEnabled());

    m_form.reset();

    // The file holds every key, in this order, with options as 0 or 1.
    QCOMPARE(readFile(settingsBesideProgram()),
        QByteArray("[Form]\nLeft=64\nTop=32\nHeight=450\n"
                   "[Options]\nAutoSort=0\nAnimateDice=1\nSoundFX=1\nMusic=0\n"));
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

void MainFormTest::startReadsTheFileBesideTheProgramNotTheCurrentFolder()
{
    writeFile(settingsBesideProgram(),
        "[Form]\nLeft=-200\nTop=0x40\nHeight=1000\nWidth=999\n"
        "[Options]\nAutoSort=true\nAnimateDice=0\nSoundFX=7\nMusic=1\n");
    QTemporaryDir elsewhere;
    writeFile(elsewhere.filePath(QStringLiteral("Tumblekast.ini")), "[Form]\nLeft=1\nTop=1\n");
    const QString previous = QDir::currentPath();
    QDir::setCurrent(elsewhere.path());

    m_form = m_fixture.makeForm();
    // The current folder is restored at once, so a failing check can't leave later tests in the
    // temporary folder.
    QDir::setCurrent(previous);

    QCOMPARE(m_form->pos(), QPoint(-200, 64));
    QCOMPARE(m_form->windowHeight(), 634);
    QVERIFY(!m_form->MainMenuOptionsSortDiceAutomatically->isChecked());
    QVERIFY(!m_form->MainMenuOptionsAnimateDice->isChecked());
    QVERIFY(m_form->MainMenuOptionsSoundEffects->isChecked());
    QVERIFY(m_form->MainMenuOptionsMusic->isChecked());

    m_form.reset();

    QCOMPARE(readFile(settingsBesideProgram()),
        QByteArray("[Form]\nLeft=-200\nTop=64\nHeight=634\nWidth=999\n"
                   "[Options]\nAutoSort=0\nAnimateDice=0\nSoundFX=1\nMusic=1\n"));
    // The file in the current folder was neither read nor written.
    QCOMPARE(readFile(elsewhere.filePath(QStringLiteral("Tumblekast.ini"))), QByteArray("[Form]\nLeft=1\nTop=1\n"));
}

// The window's caption is the strip from 4 to 23 pixels below its top edge,
// 4 pixels in from either side edge.
void MainFormTest::storedPositionOpensTheWindowWhereItsCaptionIsOnAScreen_data()
{
    QTest::addColumn<QPoint>("stored");
    QTest::addColumn<QList<QRect>>("screens");
    QTest::addColumn<QPoint>("opened");

    const QList<QRect> one { QRect(0, 0, 1024, 768) };
    const QList<QRect> two { QRect(0, 0, 1024, 768), QRect(1024, -200, 1280, 1024) };
    const QPoint byDefault(64, 32);
    QTest::newRow("on the screen") << QPoint(100, 50) << one << QPoint(100, 50);
    QTest::newRow("mostly left of the screen") << QPoint(-452, 50) << one << QPoint(-452, 50);
    QTest::newRow("caption just left of the screen") << QPoint(-461, 50) << one << byDefault;
    QTest::newRow("far left of the screen") << QPoint(-2000, 64) << one << byDefault;
    QTest::newRow("body on the screen, caption above it") << QPoint(100, -23) << one << byDefault;
    // Top 763 puts the caption's first row at 767, the screen's last row, so the position stands.
    // The window is then moved up to 768 - 500 = 268 so that all its 500 pixels show.
    QTest::newRow("caption on the last row, moved up to stand whole") << QPoint(100, 763) << one << QPoint(100, 268);
    // One row lower, the caption starts at 768, off the screen, so the default position is used.
    QTest::newRow("below the screen") << QPoint(100, 764) << one << byDefault;
    QTest::newRow("on the second screen") << QPoint(1500, -100) << two << QPoint(1500, -100);
    QTest::newRow("on a screen unplugged since") << QPoint(1500, -100) << one << byDefault;
    // A window across both screens keeps its place because its caption is on a screen.
    QTest::newRow("across both screens") << QPoint(900, 100) << two << QPoint(900, 100);
}

void MainFormTest::storedPositionOpensTheWindowWhereItsCaptionIsOnAScreen()
{
    QFETCH(QPoint, stored);
    QFETCH(QList<QRect>, screens);
    QFETCH(QPoint, opened);
    // The fixed height of 500 gives the move-up row a known figure.
    writeFile(settingsBesideProgram(), QStringLiteral("[Form]\nLeft=%1\nTop=%2\nHeight=500\n").arg(stored.x()).arg(stored.y()).toLatin1());
    m_fixture.desktop.screenAreas = screens;

    m_form = m_fixture.makeForm();

    QCOMPARE(m_form->pos(), opened);
    QCOMPARE(m_form->windowHeight(), 500);
}

// Qt's session management hands the session manager's "save yourself" to
// the application as this call; the game goes on after it, and what changes
// then is written at the end.
void MainFormTest::sessionManagersSaveWritesTheSettingsAsExitDoes()
{
    m_form = showForm();
    m_form->MainMenuOptionsSortDiceAutomatically->trigger();

    // Writes the settings while the window stays open, with AutoSort already turned on.
    QGuiApplicationPrivate::instance()->commitData();

    QCOMPARE(readFile(settingsBesideProgram()),
        QByteArray("[Form]\nLeft=64\nTop=32\nHeight=450\n"
                   "[Options]\nAutoSort=1\nAnimateDice=1\nSoundFX=1\nMusic=0\n"));
    m_form->MainMenuOptionsAnimateDice->trigger();
    m_form.reset();
    // What changed after the session save is written when the window closes.
    QVERIFY(readFile(settingsBesideProgram()).endsWith("[Options]\nAutoSort=1\nAnimateDice=0\nSoundFX=1\nMusic=0\n"));
    QVERIFY(m_fixture.boxes.shown.isEmpty());
}

// The sheet's last rows, the Total and the scroll bar stay on the screen,
// and the place and height the window then has are the ones kept.
void MainFormTest::heightSavedOnALargerScreenOpensWholeOnASmallOne_data()
{
    QTest::addColumn<int>("top");

    QTest::newRow("stored near the top") << 32;
    QTest::newRow("stored low") << 300;
}

void MainFormTest::heightSavedOnALargerScreenOpensWholeOnASmallOne()
{
    QFETCH(int, top);
    writeFile(settingsBesideProgram(), QStringLiteral("[Form]\nLeft=64\nTop=%1\nHeight=634\n").arg(top).toLatin1());
    // The screen is shorter than the stored height: the window shrinks to 600, and its top moves
    // to 0 from both stored tops.
    m_fixture.desktop.screenAreas = { QRect(0, 0, 800, 600) };

    m_form = m_fixture.makeForm();

    QCOMPARE(m_form->pos(), QPoint(64, 0));
    QCOMPARE(m_form->windowHeight(), 600);
    // The score box keeps its 277-pixel difference from the window.
    QCOMPARE(m_form->SboxScores->height(), 600 - 277);
    m_form.reset();
    // The file records the corrected place and height, not the stored ones.
    QVERIFY(readFile(settingsBesideProgram()).startsWith("[Form]\nLeft=64\nTop=0\nHeight=600\n"));
}

// On a native Wayland session the window never learns where it stands: the
// next run, perhaps on X11, opens where the file said before.
void MainFormTest::positionIsWrittenBackAsReadWhereThePlatformKeepsItToItself_data()
{
    QTest::addColumn<QByteArray>("form");
    QTest::addColumn<QByteArray>("written");

    QTest::newRow("stored position") << QByteArray("Left=300\nTop=-20\n") << QByteArray("Left=300\nTop=-20\nHeight=450\n");
    QTest::newRow("stored position off every screen") << QByteArray("Left=-2000\nTop=0x40\n") << QByteArray("Left=-2000\nTop=64\nHeight=450\n");
    // With no position stored, Left and Top are added after the Height already in the file, with
    // their default values.
    QTest::newRow("no stored position") << QByteArray() << QByteArray("Height=450\nLeft=64\nTop=32\n");
}

void MainFormTest::positionIsWrittenBackAsReadWhereThePlatformKeepsItToItself()
{
    QFETCH(QByteArray, form);
    QFETCH(QByteArray, written);
    writeFile(settingsBesideProgram(), "[Form]\n" + form + "Height=450\n");
    // The stub desktop then gives the window no position of its own.
    m_fixture.desktop.reportsPositions = false;
    m_form = showForm();
    // What such a platform makes of a window's position: its frame's offset.
    m_form->move(-3, -30);

    m_form.reset();

    // Top=0x40 comes back as 64, and -2000 is kept though the window opened at the default
    // position.
    QVERIFY(readFile(settingsBesideProgram()).startsWith("[Form]\n" + written));
}

void MainFormTest::categoryKeysChooseAndBookOpenCategories_data()
{
    QTest::addColumn<QList<int>>("booked");
    QTest::addColumn<bool>("rolled");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QList<int>>("bookedAfter");

    const QList<int> none;
    QTest::newRow("Down from nothing chooses the first") << none << false << "Down" << 1 << none;
    QTest::newRow("Up from nothing chooses the last") << none << false << "Up" << 20 << none;
    QTest::newRow("booked ones are skipped") << QList<int> { 2, 3 } << false << "Down Down" << 4 << QList<int> { 2, 3 }
                                            ;
    // Home chooses row 1, and six Downs land on 9, so two rows between them are passed over.
    QTest::newRow("Sum and Bonus are no stop") << none << false << "Home Down Down Down Down Down Down" << 9 << none
                                              ;
    QTest::newRow("Home is the first open one") << QList<int> { 1, 20 } << false << "End Home" << 2
                                                << QList<int> { 1, 20 };
    QTest::newRow("End is the last open one") << QList<int> { 1, 20 } << false << "Home End" << 19
                                              << QList<int> { 1, 20 };
    QTest::newRow("Down stays on the last") << none << false << "End Down" << 20 << none;
    QTest::newRow("Up stays on the first") << QList<int> { 1 } << false << "Home Up" << 2 << QList<int> { 1 }
                                          ;
    QTest::newRow("Escape forgets the choice") << none << false << "Down Escape" << 0 << none;
    QTest::newRow("Enter with nothing chosen does nothing") << none << true << "Return" << 0 << none;
    QTest::newRow("Enter books the chosen one, which is then forgotten")
        << none << true << "Down Down Return" << 0 << QList<int> { 2 };
    // The chosen row stays 1 and nothing is booked or shown.
    QTest::newRow("Enter before a roll is refused as a click is") << none << false << "Down Return" << 1 << none;
}

// The keys that choose a category change nothing a mouse player sees until
// one of them is pressed; the chosen category wears a dotted frame and is
// scrolled into view, and Enter is a click on it.
void MainFormTest::categoryKeysChooseAndBookOpenCategories()
{
    QFETCH(QList<int>, booked);
    QFETCH(bool, rolled);
    QFETCH(QString, keys);
    QFETCH(int, chosen);
    QFETCH(QList<int>, bookedAfter);
    m_form = showForm();
    ScoreSheet& sheet = m_form->scoreSheet();
    // Booking row by row needs a roll before each click; each roll gets its own six faces.
    for (const int row : booked) {
        m_fixture.faces = { 1, 2, 3, 4, 5, 6 };
        press(Qt::Key_Space);
        sheet.categoryButton(row)->click();
    }
    m_fixture.boxes.shown.clear();
    if (rolled) {
        // With a roll made, Return can book; without one, the booking is refused.
        m_fixture.faces = { 1, 2, 2, 4, 5, 6 };
        press(Qt::Key_Space);
    }
    const QImage before = sheet.grab().toImage();
    // The sheet tells the window which category is chosen, as it tells the
    // screen reader.
    std::optional<int> selected;
    connect(&sheet, &ScoreSheet::selectionChanged, &sheet, [&selected](std::optional<int> row) { selected = row; });

    for (const QString& key : keys.split(u' '))
        press(Qt::Key(QKeySequence(key)[0].key()));

    // 0 stands for no category chosen, both before any signal and after Escape.
    QCOMPARE(selected.value_or(0), chosen);
    for (int row = 1; row <= 20; ++row) {
        // Rows without a button, such as Sum and Bonus, are skipped.
        if (QToolButton* button = sheet.categoryButton(row); button)
            QCOMPARE(!button->isEnabled(), bookedAfter.contains(row));
    }
    QVERIFY(m_fixture.boxes.shown.isEmpty());
    const QImage after = sheet.grab().toImage();
    // When nothing is chosen and nothing new is booked, the keys must leave the sheet's picture as
    // it was.
    if (chosen == 0) {
        if (bookedAfter == booked)
            QCOMPARE(after, before);
        return;
    }
    // The frame runs just inside the button, every other pixel a dot: along
    // its top edge half the pixels are dots, where none were before.
    const QRect button = sheet.categoryButton(chosen)->geometry();
    // Row 2 pixels in from the top, from 2 pixels in on the left to 2 pixels in on the right.
    const int top = button.top() + 2;
    const QColor dot = sheet.palette().color(QPalette::ButtonText);
    int dotsBefore = 0;
    int dotsAfter = 0;
    for (int x = button.left() + 2; x <= button.right() - 2; ++x) {
        dotsBefore += before.pixelColor(x, top) == dot;
        dotsAfter += after.pixelColor(x, top) == dot;
    }
    QCOMPARE(dotsBefore, 0);
    // Half the width of that run is dots, give or take one; on a 100-pixel button that is 48.
    QVERIFY2(qAbs(dotsAfter - (button.width() - 4) / 2) <= 1, qPrintable(QString::number(dotsAfter)));
    // The chosen button's rectangle in the viewport's coordinates must lie wholly inside the
    // viewport, so it has been scrolled into view.
    const QRect shown(sheet.categoryButton(chosen)->mapTo(m_form->SboxScores->viewport(), QPoint()), button.size());
    QVERIFY(m_form->SboxScores->viewport()->rect().contains(shown));
}

QTEST_MAIN(MainFormTest)
#include "main_form_test.moc"
