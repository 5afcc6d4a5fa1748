<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="da">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>one</source>
        <translation>en</translation>
    </message>
    <message>
        <source>two</source>
        <translation>to</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fire</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fem</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seks</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, tidlig %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 markeret</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Sum %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Slutsum %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Terning %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>ingen terninger</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>stryg</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Terningebord</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Point</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Enere</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Slå så mange enere som muligt.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Du har ingen enere. Stryg?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Toere</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Du har ingen toere. Stryg?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Treere</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Du har ingen treere. Stryg?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Firere</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Du har ingen firere. Stryg?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Femmere</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Du har ingen femmere. Stryg?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Seksere</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Du har ingen seksere. Stryg?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Du har ikke et par. Stryg?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 par</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Du har ikke to par. Stryg?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>3 par</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Du har ikke tre par. Stryg?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3 ens</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Du har ikke 3 ens. Stryg?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4 ens</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Du har ikke 4 ens. Stryg?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Villa</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Du har ikke en villa. Stryg?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Hus</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Du har ikke et hus. Stryg?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Lille straight</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Du har ikke en lille straight. Stryg?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Store straight</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Du har ikke en store straight. Stryg?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Fuld straight</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Du har ikke en fuld straight. Stryg?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 ens</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Du har ikke Yatzy. Stryg?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Kast (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Kast (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Kast (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Skriv point</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Vælg hvilke terninger der skal kastes.</translation>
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
        <translation>Bekræft</translation>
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
        <translation>Kan ikke skrive til %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Sum</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Spiller %1</translation>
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
        <translation> Design, programmering og lyd </translation>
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
        <translation> Alfatestere </translation>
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
        <translation>Sortér</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Invertér</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Ikke færdigt endnu.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjælp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Om...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spil</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nyt</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Lokalt spil...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Netværksspil (&amp;vært)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Netværksspil (&amp;deltag)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Afslut</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Indstillinger</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Sortér terningerne automatisk</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animér terningerne</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Lydeffekter</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musik</translation>
    </message>
</context>
</TS>
