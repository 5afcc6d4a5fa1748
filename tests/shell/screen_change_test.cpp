#include "dice_table.h"
#include "score_sheet.h"
#include "test_doubles.h"
#include "window_font.h"

#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolButton>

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
        // A marked die is smaller than its slot: the table's green shows at
        // the slot's corner, and the die's white in its middle.
        const QImage& table = m_form->ImgTable->image();
        QCOMPARE(table.pixel(QPoint(81, 9) * ratio), qRgb(0, 128, 0));
        QVERIFY(qGray(table.pixel(QPoint(112, 40) * ratio)) > 160);
    }
}

QTEST_MAIN(ScreenChangeTest)
#include "screen_change_test.moc"
