<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>one</source>
        <translation>ett</translation>
    </message>
    <message>
        <source>two</source>
        <translation>två</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fyra</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, tidigt %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 markerad</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Summa %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Slutsumma %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totalt %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Tärning %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>inga tärningar</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>stryk</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Tärningsbord</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Poäng</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Ettor</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Slå så många ettor som möjligt.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Du har inga ettor. Stryka?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Tvåor</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Du har inga tvåor. Stryka?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treor</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Du har inga treor. Stryka?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Fyror</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Du har inga fyror. Stryka?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Femmor</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Du har inga femmor. Stryka?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sexor</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Du har inga sexor. Stryka?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Du har inget par. Stryka?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 par</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Du har inte två par. Stryka?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>3 par</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Du har inte tre par. Stryka?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Tretal</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Du har inget tretal. Stryka?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Fyrtal</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Du har inget fyrtal. Stryka?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Du har inget hus. Stryka?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Kåk</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Du har ingen kåk. Stryka?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Liten stege</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Du har ingen liten stege. Stryka?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Stor stege</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Du har ingen stor stege. Stryka?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Hel stege</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Du har ingen hel stege. Stryka?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chans</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 lika</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Du har ingen Yatzy. Stryka?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Kasta (1:a)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Kasta (2:a)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Kasta (3:e)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Placera poäng</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Välj vilka tärningar som ska kastas.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Wheeeeeeeeeeeeeeeeeeeee</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nej</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Kan inte skriva till %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Summa</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totalt</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spelare %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Design, programmering och ljud </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafik </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfatestare </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Sortera</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertera</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Inte färdigt än.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjälp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nytt</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Lokalt spel...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Nätverksspel (&amp;värd)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Nätverksspel (&amp;anslut)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Avsluta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Alternativ</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Sortera tärningarna automatiskt</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animera tärningarna</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Ljudeffekter</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
</context>
</TS>
