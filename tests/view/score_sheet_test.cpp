#include "categories.h"
#include "game.h"
#include "quiet_host.h"
#include "recording_host.h"
#include "score_sheet.h"
#include "table_probe.h"

#include <QTest>
#include <QToolButton>

namespace tumblekast {

namespace {

constexpr QRgb Paper = 0xffffffff;
constexpr QRgb GridLine = 0xff8080ff;
constexpr int Empty = -1;

// The parts of the grid a text is looked for in: the first player's column
// left of the early mark's right edge, the rest of it up to the value's right
// edge, and the other players' columns, which stay empty.
enum Column { MarkColumn, ValueColumn, OtherPlayers };
struct Span {
    int left;
    int right;
    int textRight;
};
constexpr std::array<Span, 3> Spans { { { 1, 32, 32 }, { 33, 82, 72 }, { 84, 331, 0 } } };

// Where text stands in one row of the grid (or in all of them, for row 0):
// the box of the pixels that are neither paper nor grid line.
struct Ink {
    QRect box;
    int pixels = 0;
};

Ink inkIn(const QImage& grid, int row, Column column)
{
    const int top = row == 0 ? 1 : 16 * (row - 1) + 1;
    const int bottom = row == 0 ? 336 : 16 * row - 1;
    Ink ink;
    for (int y = top; y <= bottom; ++y) {
        for (int x = Spans[column].left; x <= Spans[column].right; ++x) {
            const QRgb pixel = grid.pixel(x, y);
            if (pixel == Paper || pixel == GridLine)
                continue;
            ink.box |= QRect(x, y, 1, 1);
            ++ink.pixels;
        }
    }
    return ink;
}

QImage band(const QImage& grid, int row, Column column)
{
    return grid.copy(Spans[column].left, 16 * (row - 1) + 1, Spans[column].right - Spans[column].left + 1, 15);
}

// Stands in for the window: the game's calls that reach the score sheet go
// to the sheet under test, and every question is answered Yes.
class SheetHost final : public test::QuietHost {
public:
    explicit SheetHost(ScoreSheet& sheet)
        : m_sheet(sheet)
    {
    }

    void DisableCategory(int row) override { m_sheet.disableCategory(row); }
    void WriteEarlyMark(int row, int mark) override { m_sheet.writeEarlyMark(row, mark); }
    void WriteScore(int row, int value) override { m_sheet.writeScore(row, value); }

private:
    ScoreSheet& m_sheet;
};

QImage gridOnScreen(const ScoreSheet& sheet)
{
    QCoreApplication::processEvents();
    return probe::onScreen(*sheet.findChild<QWidget*>(QStringLiteral("ImgScores")));
}

}

// What the score sheet shows: its controls where the layout puts them, the
// empty grid, and the numbers the game writes as it books, each in its row
// and right-aligned at its edge, as they reach the screen.
class ScoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void controlsStandWhereTheLayoutPutsThem_data();
    void controlsStandWhereTheLayoutPutsThem();
    void categoryButtonsCarryTheirNamesAndCaptions_data();
    void categoryButtonsCarryTheirNamesAndCaptions();
    void onlyFiveCategoriesShowAHint();
    void emptyGridBeforeTheFirstBooking();
    void bookingsShowInTheirRows_data();
    void bookingsShowInTheirRows();
    void aNumberWrittenLaterReachesTheScreen();

private:
    ScoreSheet m_booked;
    QImage m_screen;
};

// One lower category early, then the six upper ones worth 84 together, which
// earns the Bonus, then a scratch: everything the sheet writes.
void ScoreSheetTest::initTestCase()
{
    m_booked.show();
    QVERIFY(QTest::qWaitForWindowExposed(&m_booked));
    m_booked.paintEmptyGrid();

    SheetHost host(m_booked);
    test::ScriptedFaces faces;
    Game game(host, faces);
    game.Start();
    auto book = [&](std::initializer_list<int> dice, int row) {
        faces.push(dice);
        game.BtnRollClick();
        game.CategoryClick(row);
    };
    book({ 5, 5, 3, 3, 1, 2 }, 10);
    book({ 1, 1, 1, 1, 2, 3 }, 1);
    book({ 2, 2, 2, 2, 1, 3 }, 2);
    book({ 3, 3, 3, 3, 1, 2 }, 3);
    book({ 4, 4, 4, 4, 1, 2 }, 4);
    book({ 5, 5, 5, 5, 1, 2 }, 5);
    book({ 6, 6, 6, 6, 1, 2 }, 6);
    book({ 1, 1, 2, 2, 3, 4 }, Row::Yatzy);
    m_screen = gridOnScreen(m_booked);
}

void ScoreSheetTest::controlsStandWhereTheLayoutPutsThem_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Ones") << "BtnOnes" << QRect(0, 16, 89, 16);
    QTest::newRow("Sum") << "LabelSum" << QRect(0, 114, 89, 13);
    QTest::newRow("Bonus") << "LabelBonus" << QRect(0, 130, 89, 13);
    QTest::newRow("1 pair") << "Btn1Pair" << QRect(0, 144, 89, 16);
    QTest::newRow("Yatzy") << "BtnYatzy" << QRect(0, 320, 89, 16);
    QTest::newRow("Total") << "LabelTotal" << QRect(0, 338, 89, 13);
    QTest::newRow("grid") << "ImgScores" << QRect(89, 16, 333, 337);
    QTest::newRow("Player 1") << "LabelPlayer1" << QRect(88, 2, 83, 13);
    QTest::newRow("Player 2") << "LabelPlayer2" << QRect(171, 2, 83, 13);
    QTest::newRow("Player 3") << "LabelPlayer3" << QRect(254, 2, 83, 13);
    QTest::newRow("Player 4") << "LabelPlayer4" << QRect(337, 2, 83, 13);
}

void ScoreSheetTest::controlsStandWhereTheLayoutPutsThem()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    const ScoreSheet sheet;
    QCOMPARE(sheet.size(), QSize(422, 353));
    const QWidget* control = sheet.findChild<QWidget*>(name);
    QVERIFY(control);
    QCOMPARE(control->geometry(), geometry);
}

void ScoreSheetTest::categoryButtonsCarryTheirNamesAndCaptions_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::newRow("Ones") << 1 << "BtnOnes" << "Ones";
    QTest::newRow("Sixes") << 6 << "BtnSixes" << "Sixes";
    QTest::newRow("1 pair") << 9 << "Btn1Pair" << "1 pair";
    QTest::newRow("3 of a kind") << 12 << "Btn3ofaKind" << "3 of a kind";
    QTest::newRow("2 x 3 of a kind") << 14 << "Btn2x3ofaKind" << "2 x 3 of a kind";
    QTest::newRow("Full house") << 15 << "BtnFullHouse" << "Full house";
    QTest::newRow("Full straight") << 18 << "BtnFullStraight" << "Full straight";
    QTest::newRow("Yatzy") << 20 << "BtnYatzy" << "Yatzy";
}

void ScoreSheetTest::categoryButtonsCarryTheirNamesAndCaptions()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    const ScoreSheet sheet;
    const QToolButton* button = sheet.categoryButton(row);
    QCOMPARE(button->objectName(), name);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->geometry(), QRect(0, 16 * row, 89, 16));
    QCOMPARE(button->focusPolicy(), Qt::NoFocus);
}

void ScoreSheetTest::onlyFiveCategoriesShowAHint()
{
    const ScoreSheet sheet;
    QList<int> hinted;
    for (const CategoryRule& rule : categoryRules()) {
        if (!sheet.categoryButton(rule.row)->toolTip().isEmpty())
            hinted << rule.row;
    }
    QCOMPARE(hinted, (QList<int> { 1, 16, 17, 18, 20 }));
    QCOMPARE(sheet.categoryButton(16)->toolTip(), QStringLiteral("1 - 2 - 3 - 4 - 5"));
}

void ScoreSheetTest::emptyGridBeforeTheFirstBooking()
{
    ScoreSheet sheet;
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.paintEmptyGrid();
    const QImage grid = gridOnScreen(sheet);
    QCOMPARE(grid.size(), QSize(333, 337));
    for (int i = 0; i <= 21; ++i) {
        QCOMPARE(grid.pixel(0, 16 * i), GridLine);
        QCOMPARE(grid.pixel(331, 16 * i), GridLine);
        QCOMPARE(grid.pixel(100, 16 * i), GridLine);
    }
    for (const int x : { 0, 83, 166, 249, 332 }) {
        QCOMPARE(grid.pixel(x, 8), GridLine);
        QCOMPARE(grid.pixel(x, 336), GridLine);
    }
    QCOMPARE(grid.pixel(332, 17), GridLine);
    for (const Column column : { MarkColumn, ValueColumn, OtherPlayers })
        QCOMPARE(inkIn(grid, 0, column).pixels, 0);
    for (const CategoryRule& rule : categoryRules())
        QVERIFY(sheet.categoryButton(rule.row)->isEnabled());
}

// Each row names the number expected in one row and part of the grid, or
// Empty. A number is right-aligned at its edge, stands in the 11-pixel text
// box whose top is 2 pixels below the row's upper line, and reads as the
// same number written into a regular row of a fresh sheet; only the Total is
// bold, and so heavier.
void ScoreSheetTest::bookingsShowInTheirRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("bold");
    QTest::newRow("early mark of 2 pair") << 10 << int(MarkColumn) << 10 << false;
    QTest::newRow("value of 2 pair") << 10 << int(ValueColumn) << 16 << false;
    QTest::newRow("Ones") << 1 << int(ValueColumn) << 4 << false;
    QTest::newRow("no mark on an upper row") << 1 << int(MarkColumn) << Empty << false;
    QTest::newRow("Sixes") << 6 << int(ValueColumn) << 24 << false;
    QTest::newRow("Sum") << Row::Sum << int(ValueColumn) << 84 << false;
    QTest::newRow("Bonus") << Row::Bonus << int(ValueColumn) << 50 << false;
    QTest::newRow("Total") << Row::Total << int(ValueColumn) << 160 << true;
    QTest::newRow("scratched Yatzy") << Row::Yatzy << int(ValueColumn) << 0 << false;
    QTest::newRow("no mark on a scratch") << Row::Yatzy << int(MarkColumn) << Empty << false;
    QTest::newRow("open category") << 9 << int(ValueColumn) << Empty << false;
    QTest::newRow("other players") << 0 << int(OtherPlayers) << Empty << false;
}

void ScoreSheetTest::bookingsShowInTheirRows()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, number);
    QFETCH(bool, bold);
    const Column part = Column(column);
    const Ink ink = inkIn(m_screen, row, part);
    if (number == Empty) {
        QCOMPARE(ink.pixels, 0);
        return;
    }
    QVERIFY2(ink.pixels > 0, "nothing is written there");
    const int textRight = Spans[part].textRight;
    const int textTop = 16 * row - 14;
    QVERIFY2(ink.box.right() < textRight && ink.box.right() >= textRight - 3, qPrintable(QString::number(ink.box.right())));
    QVERIFY2(ink.box.top() >= textTop && ink.box.bottom() < textTop + 11,
        qPrintable(QStringLiteral("ink from y %1 to %2").arg(ink.box.top()).arg(ink.box.bottom())));

    constexpr int RegularRow = 9;
    ScoreSheet fresh;
    fresh.paintEmptyGrid();
    part == MarkColumn ? fresh.writeEarlyMark(RegularRow, number) : fresh.writeScore(RegularRow, number);
    if (bold)
        QVERIFY(ink.pixels > inkIn(fresh.scoresImage(), RegularRow, part).pixels);
    else
        QCOMPARE(band(m_screen, row, part), band(fresh.scoresImage(), RegularRow, part));
}

// The sheet on screen has been painted already: a later write must ask for
// its own repaint, or the number would wait for the next exposure.
void ScoreSheetTest::aNumberWrittenLaterReachesTheScreen()
{
    ScoreSheet sheet;
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.paintEmptyGrid();
    QTRY_COMPARE(gridOnScreen(sheet).pixel(40, 16), GridLine);
    sheet.writeScore(4, 12);
    QTRY_VERIFY(inkIn(gridOnScreen(sheet), 4, ValueColumn).pixels > 0);
}

}

QTEST_MAIN(tumblekast::ScoreSheetTest)
#include "score_sheet_test.moc"
