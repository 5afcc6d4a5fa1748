<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>leeg</translation>
    </message>
    <message>
        <source>one</source>
        <translation>één</translation>
    </message>
    <message>
        <source>two</source>
        <translation>twee</translation>
    </message>
    <message>
        <source>three</source>
        <translation>drie</translation>
    </message>
    <message>
        <source>four</source>
        <translation>vier</translation>
    </message>
    <message>
        <source>five</source>
        <translation>vijf</translation>
    </message>
    <message>
        <source>six</source>
        <translation>zes</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, vroeg %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 gemarkeerd</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Som %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Eindtotaal %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totaal %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dobbelsteen %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>geen dobbelstenen</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>wegstrepen</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Dobbeltafel</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Scores</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Enen</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Gooi zoveel mogelijk enen.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Je hebt geen enen. Wegstrepen?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Tweeën</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Je hebt geen tweeën. Wegstrepen?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Drieën</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Je hebt geen drieën. Wegstrepen?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Vieren</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Je hebt geen vieren. Wegstrepen?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Vijven</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Je hebt geen vijven. Wegstrepen?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Zessen</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Je hebt geen zessen. Wegstrepen?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 paar</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Je hebt geen paar. Wegstrepen?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 paar</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Je hebt geen twee paar. Wegstrepen?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>3 paar</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Je hebt geen drie paar. Wegstrepen?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Drie gelijke</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Je hebt geen drie gelijke. Wegstrepen?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Je hebt geen carré. Wegstrepen?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>2 x drie gelijke</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Je hebt geen 2 x drie gelijke. Wegstrepen?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Je hebt geen full house. Wegstrepen?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Kleine straat</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Je hebt geen kleine straat. Wegstrepen?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Grote straat</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Je hebt geen grote straat. Wegstrepen?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Volle straat</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Je hebt geen volle straat. Wegstrepen?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Kans</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 gelijke</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Je hebt geen Yatzy. Wegstrepen?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Gooi (1e)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Gooi (2e)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Gooi (3e)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Score invullen</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Kies welke dobbelstenen je wilt gooien.</translation>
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
        <translation>Informatie</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bevestigen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nee</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Kan niet schrijven naar %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Som</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totaal</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Speler %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Over</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Ontwerp, programmering en geluid </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Afbeeldingen </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfatesters </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Sorteren</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Omkeren</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Nog niet klaar.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Over...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spel</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nieuw</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Lokaal spel...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Netwerkspel (&amp;host)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Netwerkspel (&amp;deelnemen)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afsluiten</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opties</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>Dobbelstenen automatisch &amp;sorteren</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>Dobbelstenen &amp;animeren</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Geluidseffecten</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Muziek</translation>
    </message>
</context>
</TS>
