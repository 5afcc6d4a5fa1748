/*
 * Tests the score sheet's drawn grid by reading its pixels after the form is made from a
 * FormFixture that holds scripted dice faces and message-box answers. inkInRow finds the ink
 * between two horizontal grid lines, so the tests can check where numbers and marks sit.
 * rollAndBook clicks the roll button and then a category button, as a player would. init deletes
 * the settings file and clears the recorded boxes, so each test starts from the same empty sheet.
 */
#include "categories.h"
#include "score_sheet.h"
#include "test_doubles.h"

#include <QTest>
#include <QToolButton>

using namespace tumblekast;
using namespace tumblekast::test;

namespace {

constexpr QRgb Paper = 0xffffffff;
constexpr QRgb GridLine = 0xff8080ff;

// Where text stands inside one row of the first player's column: the columns
// of its darkest pixels' box, and how many pixels are written at all.
struct Ink {
    // Stays -1 while no ink has been found; left takes the first inked column and right the
    // largest.
    int left = -1;
    int right = -1;
    int pixels = 0;
};

Ink inkInRow(const QImage& grid, int row, int fromX = 1, int toX = 82)
{
    Ink ink;
    // Row r lies between the grid lines at y = 16(r-1) and 16r, so row 10 reads y 145 to 159; the
    // default x range 1 to 82 lies inside the first column's lines at 0 and 83.
    for (int y = 16 * (row - 1) + 1; y < 16 * row; ++y) {
        for (int x = fromX; x <= toX; ++x) {
            const QRgb pixel = grid.pixel(x, y);
            // Every colour other than paper and line counts, so any shade of ink adds to pixels.
            if (pixel == Paper || pixel == GridLine)
                continue;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ++ink.pixels;
        }
    }
    return ink;
}

}

// What the score sheet shows as the game books: the grid, the numbers with
// their right edges, the bold Total, and the buttons.
class ScoreSheetTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void emptyGridBeforeTheFirstBooking();
    void onlyFiveCategoriesShowAHint();
    void lowerBookingAfterTheFirstRollShowsMarkAndValue();
    void totalIsWrittenInBold();
    void scratchWritesZeroWithoutMark_data();
    void scratchWritesZeroWithoutMark();

private:
    void rollAndBook(std::initializer_list<int> faces, int row);
    const QImage& grid() const { return m_form->scoreSheet().scoresImage(); }

    FormFixture m_fixture;
    std::unique_ptr<TMainForm> m_form;
};

void ScoreSheetTest::init()
{
    // Each test starts from the defaults rather than from a settings file left by an earlier run.
    QFile::remove(settingsBesideProgram());
    m_fixture.boxes.shown.clear();
    m_form = m_fixture.makeForm();
}

void ScoreSheetTest::cleanup()
{
    m_form.reset();
}

void ScoreSheetTest::rollAndBook(std::initializer_list<int> faces, int row)
{
    // The faces must be set before the click, which rolls with them; row picks which category
    // button books the roll.
    m_fixture.faces = faces;
    m_form->BtnRoll->click();
    m_form->scoreSheet().categoryButton(row)->click();
}

void ScoreSheetTest::emptyGridBeforeTheFirstBooking()
{
    QCOMPARE(grid().size(), QSize(333, 337));
    for (int i = 0; i <= 21; ++i) {
        QCOMPARE(grid().pixel(0, 16 * i), GridLine);
        QCOMPARE(grid().pixel(331, 16 * i), GridLine);
        QCOMPARE(grid().pixel(100, 16 * i), GridLine);
    }
    for (const int x : { 0, 83, 166, 249, 332 }) {
        QCOMPARE(grid().pixel(x, 8), GridLine);
        QCOMPARE(grid().pixel(x, 336), GridLine);
    }
    QCOMPARE(grid().pixel(332, 17), GridLine);
    for (int row = 1; row <= 21; ++row)
        QCOMPARE(inkInRow(grid(), row, 1, 331).pixels, 0);
    for (const CategoryRule& rule : categoryRules()) {
        QToolButton* button = m_form->scoreSheet().categoryButton(rule.row);
        QVERIFY(button->isEnabled());
        // Each button covers its row's label, 16 pixels high at y = 16 × row.
        QCOMPARE(button->geometry(), QRect(0, 16 * rule.row, 89, 16));
        QCOMPARE(button->focusPolicy(), Qt::NoFocus);
    }
}

void ScoreSheetTest::onlyFiveCategoriesShowAHint()
{
    QList<int> hinted;
    for (const CategoryRule& rule : categoryRules()) {
        if (!m_form->scoreSheet().categoryButton(rule.row)->toolTip().isEmpty())
            hinted << rule.row;
    }
    QCOMPARE(hinted, (QList<int> { 1, 16, 17, 18, 20 }));
    QCOMPARE(m_form->scoreSheet().categoryButton(16)->toolTip(), QStringLiteral("1 - 2 - 3 - 4 - 5"));
}

// Two pair of fives and threes is worth 16; after the first roll it earns 10.
void ScoreSheetTest::lowerBookingAfterTheFirstRollShowsMarkAndValue()
{
    rollAndBook({ 5, 5, 3, 3, 1, 2 }, 10);

    const Ink mark = inkInRow(grid(), 10, 1, 40);
    const Ink value = inkInRow(grid(), 10, 41, 82);
    QVERIFY(mark.pixels > 0);
    // The mark's right edge at 29 to 31 and the value's at 69 to 71, with value.left past 50, show
    // both are right-aligned in their halves of the column.
    QVERIFY2(mark.right >= 29 && mark.right < 32, qPrintable(QString::number(mark.right)));
    QVERIFY2(value.right >= 69 && value.right < 72, qPrintable(QString::number(value.right)));
    QVERIFY(value.left > 50);
    const Ink total = inkInRow(grid(), 21);
    // The Total's digits end at the same right edge as the booked value.
    QVERIFY(total.right >= 69 && total.right < 72);
    QVERIFY(!m_form->scoreSheet().categoryButton(10)->isEnabled());
    // Sum and Bonus belong to the upper section.
    QCOMPARE(inkInRow(grid(), 7).pixels, 0);
    QCOMPARE(inkInRow(grid(), 8).pixels, 0);
}

// Ones worth 1 make the Sum and the Total 1 as well: the same text, once
// regular and once bold.
void ScoreSheetTest::totalIsWrittenInBold()
{
    rollAndBook({ 1, 2, 3, 4, 5, 6 }, 1);

    const Ink sum = inkInRow(grid(), 7);
    const Ink total = inkInRow(grid(), 21);
    QVERIFY(sum.pixels > 0);
    QVERIFY2(total.pixels > sum.pixels, qPrintable(QStringLiteral("%1 %2").arg(total.pixels).arg(sum.pixels)));
    // An upper booking writes no mark in the left half of row 1.
    QCOMPARE(inkInRow(grid(), 1, 1, 40).pixels, 0);
    QCOMPARE(inkInRow(grid(), 8).pixels, 0);
    // Column c spans x from 83c+1 to 83c+82; with only the first player booked, nothing is written
    // in columns 1 to 3.
    for (int column = 1; column < 4; ++column) {
        for (int row = 1; row <= 21; ++row)
            QCOMPARE(inkInRow(grid(), row, 83 * column + 1, 83 * column + 82).pixels, 0);
    }
}

void ScoreSheetTest::scratchWritesZeroWithoutMark_data()
{
    QTest::addColumn<bool>("answer");

    QTest::newRow("Yes scratches") << true;
    QTest::newRow("No keeps it open") << false;
}

void ScoreSheetTest::scratchWritesZeroWithoutMark()
{
    QFETCH(bool, answer);
    m_fixture.boxes.confirmAnswers = { answer };

    // 1, 1, 2, 2, 3, 4 holds no Yatzy, so booking it asks whether to scratch, and confirmAnswers
    // gives the reply.
    rollAndBook({ 1, 1, 2, 2, 3, 4 }, Row::Yatzy);

    QCOMPARE(m_fixture.boxes.shown, QStringList { QStringLiteral("Confirm: You don't have a Yatzy. Scratch?") });
    const Ink zero = inkInRow(grid(), Row::Yatzy);
    QCOMPARE(zero.pixels > 0, answer);
    // A scratch writes a 0 right-aligned in the value half, between x 61 and 71.
    if (answer)
        QVERIFY(zero.left > 60 && zero.right < 72);
    // Yes closes the category; No leaves its button enabled.
    QCOMPARE(m_form->scoreSheet().categoryButton(Row::Yatzy)->isEnabled(), !answer);
}

QTEST_MAIN(ScoreSheetTest)
#include "score_sheet_test.moc"
