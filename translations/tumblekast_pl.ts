<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>pusta</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jedynka</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dwójka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trójka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>czwórka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>piątka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>szóstka</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, za szybkość %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 zaznaczona</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Suma %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Premia %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Wynik końcowy %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Razem %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Kość %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>brak kości</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>skreślenie</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Stół do gry</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Wyniki</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Jedynki</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Wyrzuć jak najwięcej jedynek.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Nie masz jedynek. Skreślić?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dwójki</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Nie masz dwójek. Skreślić?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trójki</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Nie masz trójek. Skreślić?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Czwórki</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Nie masz czwórek. Skreślić?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Piątki</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Nie masz piątek. Skreślić?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Szóstki</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Nie masz szóstek. Skreślić?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Para</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Nie masz pary. Skreślić?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Dwie pary</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Nie masz dwóch par. Skreślić?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Trzy pary</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Nie masz trzech par. Skreślić?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>As Generał score pads write it (&quot;3 jednakowe&quot;); some write &quot;Trójka&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>3 jednakowe</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Nie masz 3 jednakowych. Skreślić?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>As Generał score pads write it; some write &quot;Kareta&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>4 jednakowe</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Nie masz 4 jednakowych. Skreślić?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translatorcomment>No Polish pad has this six-dice row; named after &quot;3 jednakowe&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>2 x 3 jednakowe</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Nie masz 2 x 3 jednakowych. Skreślić?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Nie masz fulla. Skreślić?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Mały strit</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Nie masz małego strita. Skreślić?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Duży strit</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Nie masz dużego strita. Skreślić?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Polish pad has this six-dice row; named after &quot;Mały strit&quot; and &quot;Duży strit&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Pełny strit</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Nie masz pełnego strita. Skreślić?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Szansa</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Polish players of the five-dice game &quot;Generał&quot; call all dice alike a &quot;generał&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Generał</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 jednakowych</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Nie masz generała. Skreślić?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Rzuć (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Rzuć (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Rzuć (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Wpisz wynik</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Wybierz kości do rzutu.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Hurraaaaaaaaaaaaaaaaaaa</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potwierdź</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Tak</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nie</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Nie można zapisać do %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Premia</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Razem</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Gracz %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O programie</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Projekt, programowanie i dźwięk </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafika </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Testerzy alfa </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Sortuj kości</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Odwróć wybór</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Jeszcze niedostępne.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O programie...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowa</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>Gra &amp;lokalna...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Gra sieciowa (&amp;host)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Gra sieciowa (&amp;dołącz)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Zakończ</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opcje</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Sortuj kości automatycznie</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animuj kości</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efekty dźwiękowe</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muzyka</translation>
    </message>
</context>
</TS>
