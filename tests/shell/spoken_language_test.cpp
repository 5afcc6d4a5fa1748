/*
 * Builds game states by hand and checks what is spoken for the change from one state to another,
 * and the text for die names and score previews, in Swedish and Russian. Each check constructs a
 * GameLanguage for the locale and keeps it alive while the text functions, which take no language
 * argument, are called. The helpers fill dice, score and mark fields directly, without going
 * through the game's rules.
 */
#include "announcements.h"
#include "categories.h"
#include "game_language.h"

#include <QTest>

using namespace tumblekast;

Q_DECLARE_METATYPE(GameState)

namespace {

// Dice slots start at 1, so the faces go into Dice[1] onward. FaceCount is recomputed from them so
// the two agree.
GameState rolled(std::initializer_list<int> faces, int rollNo)
{
    GameState state;
    int slot = 1;
    for (const int face : faces)
        state.Dice[slot++] = uint8_t(face);
    state.FaceCount = AnalyzeDice(state.Dice);
    state.RollNo = uint8_t(rollNo);
    return state;
}

// The score stored is value plus mark, and the mark is also kept in EarlyMark, so booking 20 with
// mark 10 stores 30, which is told as 20 with an early 10.
GameState booked(GameState state, int row, int value, int mark)
{
    state.Score[row] = value + mark;
    state.EarlyMark[row] = uint8_t(mark);
    return state;
}

GameState totalled(GameState state, int total)
{
    state.Score[Row::Total] = total;
    return state;
}

}

// What a screen reader is told of one turn, in Swedish and in Russian: the
// words a player hears, faces and scores included, from the same states as
// in English.
class SpokenLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void aTurnIsToldInThePlayersLanguage_data();
    void aTurnIsToldInThePlayersLanguage();
    void namesAndPreviewsAreInThePlayersLanguage();
};

void SpokenLanguageTest::aTurnIsToldInThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<GameState>("before");
    QTest::addColumn<GameState>("after");
    QTest::addColumn<QString>("told");

    // Each state builds on an earlier one. Marked holds the second die, and sorted shows the same
    // faces in order with a marked die first. Chance books row 19 with an early mark, and ones
    // adds row 1 with a sum of 2. In last every category row is 0 except Yatzy, which is empty, so
    // booking Yatzy ends the game.
    const GameState empty;
    const GameState first = rolled({ 3, 1, 4, 1, 5, 6 }, 2);
    GameState marked = first;
    marked.RollMark[2] = true;
    GameState sorted = rolled({ 1, 1, 3, 4, 5, 6 }, 2);
    sorted.RollMark[1] = true;
    GameState chance = totalled(booked(first, 19, 20, 10), 30);
    GameState ones = totalled(booked(chance, 1, 2, 0), 32);
    ones.Score[Row::Sum] = 2;
    GameState last = ones;
    for (const CategoryRule& rule : categoryRules())
        last.Score[rule.row] = rule.row == Row::Yatzy ? EmptyRow : 0;
    const GameState finished = totalled(booked(last, Row::Yatzy, 56, 0), 88);

    const QString sv = QStringLiteral("sv-SE");
    QTest::newRow("roll") << sv << empty << first << QStringLiteral("tre, ett, fyra, ett, fem, sex.");
    QTest::newRow("sort") << sv << marked << sorted << QStringLiteral("ett markerad, ett, tre, fyra, fem, sex.");
    QTest::newRow("early booking") << sv << first << chance << QStringLiteral("Chans, 20, tidigt 10. Totalt 30.");
    QTest::newRow("upper booking") << sv << chance << ones << QStringLiteral("Ettor, 2. Summa 2. Totalt 32.");
    QTest::newRow("last booking") << sv << last << finished << QStringLiteral("Yatzy, 56. Slutsumma 88.");
    const QString ru = QStringLiteral("ru-RU");
    QTest::newRow("roll in Russian") << ru << empty << first << QStringLiteral("тройка, единица, четвёрка, единица, пятёрка, шестёрка.");
    QTest::newRow("sort in Russian") << ru << marked << sorted << QStringLiteral("единица отмечена, единица, тройка, четвёрка, пятёрка, шестёрка.");
    QTest::newRow("early booking in Russian") << ru << first << chance << QStringLiteral("Шанс, 20, за скорость 10. Итого 30.");
    QTest::newRow("last booking in Russian") << ru << last << finished << QStringLiteral("Покер, 56. Итоговый счёт 88.");
}

void SpokenLanguageTest::aTurnIsToldInThePlayersLanguage()
{
    QFETCH(QString, language);
    QFETCH(GameState, before);
    QFETCH(GameState, after);
    QFETCH(QString, told);
    // speaking is never read, but it must exist until the comparison so that the announcement is
    // in its language.
    const GameLanguage speaking({ language });
    QCOMPARE(announcementBetween(before, after).text, told);
}

void SpokenLanguageTest::namesAndPreviewsAreInThePlayersLanguage()
{
    const GameLanguage swedish({ QStringLiteral("sv-SE") });
    const GameState first = rolled({ 3, 1, 4, 1, 5, 6 }, 2);
    QCOMPARE(dieName(3, 4), QStringLiteral("Tärning 3: fyra"));
    QCOMPARE(dieName(6, 0), QStringLiteral("Tärning 6: tom"));
    // An empty state gives its own preview with no score. With these faces the Yatzy row can only
    // be struck, and Chance shows the same text as a preview and as a booked cell.
    QCOMPARE(bookingPreview(GameState {}, 19), QStringLiteral("inga tärningar"));
    QCOMPARE(bookingPreview(first, Row::Yatzy), QStringLiteral("stryk"));
    QCOMPARE(bookingPreview(first, 19), QStringLiteral("20, tidigt 10"));
    QCOMPARE(scoreCellText(booked(first, 19, 20, 10), 19), QStringLiteral("20, tidigt 10"));
}

QTEST_MAIN(SpokenLanguageTest)
#include "spoken_language_test.moc"
