#include "about_dialog.h"
#include "dice_table.h"
#include "link_label.h"
#include "look_colour.h"
#include "score_sheet.h"
#include "screen_face.h"
#include "test_doubles.h"
#include "window_font.h"

#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <private/qhighdpiscaling_p.h>

using namespace tumblekast;
using namespace tumblekast::test;

// The window moved between two screens side by side, one with a device
// pixel to each logical one and one with two, as the test's platform
// configuration sets them up.
class ScreenChangeTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowDrawsAtTheRatioOfTheScreenItIsOn();
    void dialogsAndMenusDrawAtTheRatioOfTheirScreen_data();
    void dialogsAndMenusDrawAtTheRatioOfTheirScreen();
    // Last: the toolkit cannot take the screen's scale back.
    void aScaleChangeOnTheSameScreenIsFollowed();

private:
    // Where the grid's first column shows the value of a row, in the
    // grid's own device pixels.
    bool rowWritten(int row) const;

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void ScreenChangeTest::init()
{
    QFile::remove(settingsBesideProgram());
    QCOMPARE(QGuiApplication::screens().size(), 2);
    m_fixture.desktop.screenAreas = { QRect(0, 0, 1024, 768), QRect(1024, 0, 1024, 768) };
}

void ScreenChangeTest::cleanup()
{
    m_form.reset();
}

bool ScreenChangeTest::rowWritten(int row) const
{
    const QImage& grid = m_form->scoreSheet().scoresImage();
    const qreal ratio = grid.devicePixelRatio();
    for (int y = qRound((16 * row - 13) * ratio); y < qRound((16 * row - 3) * ratio); ++y) {
        for (int x = qRound(50 * ratio); x < qRound(72 * ratio); ++x) {
            if (qGray(grid.pixel(x, y)) < 96)
                return true;
        }
    }
    return false;
}

// The table, the grid, the face and the pictures follow the screen, and the game goes
// on as it stood: the same dice in the slots, the same scores on the sheet.
void ScreenChangeTest::windowDrawsAtTheRatioOfTheScreenItIsOn()
{
    m_form = m_fixture.makeForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QCOMPARE(m_form->screen()->devicePixelRatio(), 1.0);
    m_fixture.faces = { 1, 2, 3, 4, 5, 6, 3, 3, 3, 3, 3, 3 };
    m_form->BtnRoll->click();
    m_form->scoreSheet().categoryButton(1)->click();
    m_form->BtnRoll->click();
    m_form->ImgTable->pressSlot(2);
    QCOMPARE(m_form->ImgTable->image().size(), QSize(441, 81));
    const int menuBarHeight = m_form->menuBar()->height();

    for (const auto& [left, ratio] : { std::pair { 1200, 2.0 }, { 100, 1.0 } }) {
        m_form->move(left, 100);
        QTRY_COMPARE(m_form->screen()->devicePixelRatio(), ratio);
        QTRY_COMPARE(m_form->ImgTable->image().devicePixelRatio(), ratio);
        QCOMPARE(m_form->ImgTable->image().size(), QSize(441, 81) * ratio);
        QTRY_COMPARE(m_form->scoreSheet().scoresImage().size(), QSize(333, 337) * ratio);
        QCOMPARE(m_form->game().state().Score[1], 1);
        QCOMPARE(m_form->game().state().Dice[2], 3);
        QVERIFY(m_form->game().state().RollMark[2]);
        QVERIFY(rowWritten(1));
        QVERIFY(rowWritten(7));
        QVERIFY(!rowWritten(2));
        // The face made for the screen, in a menu bar of the layout's height.
        QCOMPARE(m_form->font(), windowFont(false, ratio));
        QCOMPARE(m_form->menuBar()->height(), menuBarHeight);
        // Where the window was moved to: Qt 6.8's test platform still maps
        // the window from where it stood before.
        m_form->MainMenuGame->popup(QPoint(left, 100));
        QTRY_COMPARE(m_form->MainMenuGame->font(), windowFont(false, ratio));
        m_form->MainMenuGame->close();
        // A marked die is smaller than its slot: the table's green shows at
        // the slot's corner, and the die's white in its middle.
        const QImage& table = m_form->ImgTable->image();
        QCOMPARE(table.pixel(QPoint(81, 9) * ratio), toQColor(look::TableGreen).rgb());
        QVERIFY(qGray(table.pixel(QPoint(112, 40) * ratio)) > 160);
    }
}

// The desktop changes the scale of the screen the window stands on, as a
// new Xft.dpi does on X11.
void ScreenChangeTest::aScaleChangeOnTheSameScreenIsFollowed()
{
    m_form = m_fixture.makeForm();
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QScreen* screen = m_form->screen();
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    const int menuBarHeight = m_form->menuBar()->height();

    // The change as Qt makes it known; set by itself, the test platform's
    // factor would give way to the one the environment sets for the screen.
    QHighDpiScaling::setScreenFactor(screen, 2);
    emit screen->logicalDotsPerInchChanged(screen->logicalDotsPerInch());

    QCOMPARE(m_form->screen(), screen);
    QTRY_COMPARE(m_form->font(), windowFont(false, 2));
    QCOMPARE(m_form->menuBar()->height(), menuBarHeight);
    QTRY_COMPARE(m_form->ImgTable->image().devicePixelRatio(), 2.0);
}

namespace {

// The face a window shows and the ratio it is drawn at, seen while it is open.
struct Drawn {
    QFont face;
    qreal ratio = 0;
    QFont linkFace;
};

Drawn drawnAs(QWidget& window)
{
    const auto* link = window.findChild<LinkLabel*>();
    return { window.font(), window.grab().devicePixelRatio(), link ? link->font() : QFont() };
}

// Opens a box over an owner on the screen and reads it while it waits for
// an answer.
Drawn drawnBox(const std::function<void(MessageBoxes&)>& show, QPoint ownerPlace)
{
    QWidget owner;
    owner.setGeometry(QRect(ownerPlace, QSize(200, 100)));
    owner.show();
    if (!QTest::qWaitForWindowExposed(&owner))
        qWarning("the box's owner did not show");
    DesktopMessageBoxes boxes;
    boxes.setOwner(&owner);
    Drawn drawn;
    QTimer::singleShot(0, [&drawn] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            QTRY_VERIFY(box->isVisible());
            drawn = drawnAs(*box);
            box->done(QMessageBox::Cancel);
        }
    });
    show(boxes);
    return drawn;
}

}

using Open = std::function<Drawn(QPoint)>;
Q_DECLARE_METATYPE(Open)

// The About dialog and the boxes stand in the middle of their owner's
// screen, a menu pops up where it is asked to; each in the face and at the
// ratio of that screen, whatever the other screen has.
void ScreenChangeTest::dialogsAndMenusDrawAtTheRatioOfTheirScreen_data()
{
    QTest::addColumn<Open>("open");
    QTest::addColumn<QPoint>("place");
    QTest::addColumn<qreal>("ratio");

    const Open about = [](QPoint place) {
        QWidget owner;
        owner.move(place);
        owner.show();
        TAboutForm dialog(&owner);
        dialog.show();
        if (!QTest::qWaitForWindowExposed(&dialog))
            qWarning("the About dialog did not show");
        return drawnAs(dialog);
    };
    const Open information = [](QPoint place) {
        return drawnBox([](MessageBoxes& boxes) { boxes.information(QStringLiteral("Not yet implemented.")); }, place);
    };
    const Open confirmation = [](QPoint place) {
        return drawnBox([](MessageBoxes& boxes) { boxes.confirm(QStringLiteral("You don't have a pair. Scratch?")); }, place);
    };
    const Open menu = [](QPoint place) {
        QMenu popup;
        ScreenFace::follow(popup);
        popup.addAction(QStringLiteral("&Exit"));
        popup.popup(place);
        if (!QTest::qWaitForWindowExposed(&popup))
            qWarning("the menu did not show");
        return drawnAs(popup);
    };
    for (const auto& [name, open] : { std::pair { "About dialog", about }, { "information box", information },
             { "confirmation box", confirmation }, { "menu", menu } }) {
        QTest::addRow("%s on the plain screen", name) << open << QPoint(100, 100) << 1.0;
        QTest::addRow("%s on the fine screen", name) << open << QPoint(1200, 100) << 2.0;
    }
}

void ScreenChangeTest::dialogsAndMenusDrawAtTheRatioOfTheirScreen()
{
    QFETCH(Open, open);
    QFETCH(QPoint, place);
    QFETCH(qreal, ratio);

    const Drawn drawn = open(place);

    QCOMPARE(drawn.ratio, ratio);
    QCOMPARE(drawn.face, windowFont(false, ratio));
    if (drawn.linkFace != QFont()) {
        QCOMPARE(drawn.linkFace.family(), windowFont(false, ratio).family());
        QVERIFY(drawn.linkFace.underline());
    }
}

QTEST_MAIN(ScreenChangeTest)
#include "screen_change_test.moc"
