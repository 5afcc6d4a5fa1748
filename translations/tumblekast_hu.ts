<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>üres</translation>
    </message>
    <message>
        <source>one</source>
        <translation>egy</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kettő</translation>
    </message>
    <message>
        <source>three</source>
        <translation>három</translation>
    </message>
    <message>
        <source>four</source>
        <translation>négy</translation>
    </message>
    <message>
        <source>five</source>
        <translation>öt</translation>
    </message>
    <message>
        <source>six</source>
        <translation>hat</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, korai %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 megjelölve</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Összeg %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bónusz %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Végösszeg %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Összesen %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>%1. kocka: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>nincs kocka</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>áthúzás</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Kockaasztal</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontok</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Egyesek</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Dobj minél több egyest.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Nincs egyesed. Áthúzod?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Kettesek</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Nincs kettesed. Áthúzod?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Hármasok</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Nincs hármasod. Áthúzod?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Négyesek</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Nincs négyesed. Áthúzod?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Ötösök</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Nincs ötösöd. Áthúzod?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Hatosok</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Nincs hatosod. Áthúzod?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Pár</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Nincs párod. Áthúzod?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Két pár</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Nincs két párod. Áthúzod?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Három pár</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Nincs három párod. Áthúzod?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>Kockapóker and card players say &quot;drill&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Drill</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Nincs drilled. Áthúzod?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>Kockapóker pads write &quot;póker&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Póker</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Nincs pókered. Áthúzod?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Két drill</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Nincs két drilled. Áthúzod?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Nincs fullod. Áthúzod?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translatorcomment>Kockapóker pads write &quot;kis sor&quot; and &quot;nagy sor&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Kis sor</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Nincs kis sorod. Áthúzod?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Nagy sor</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Nincs nagy sorod. Áthúzod?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Hungarian pad has this six-dice row; named after the other two. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Teljes sor</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Nincs teljes sorod. Áthúzod?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Esély</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Hungarian players say &quot;Yatzy&quot; or &quot;Yahtzee&quot;; kockapóker calls five alike &quot;nagypóker&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 egyforma</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Nincs Yatzyd. Áthúzod?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Dobás (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Dobás (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Dobás (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Pontok beírása</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Válaszd ki, mely kockákkal dobsz.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Juhéééééééééééééééééééé</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Megerősítés</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Igen</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nem</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Nem lehet írni ide: %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Összeg</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bónusz</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Játékos %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Tervezés, programozás és hang </translation>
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
        <translation> Alfatesztelők </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verzió %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Rendezés</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Megfordítás</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Még nincs kész.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Súgó</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Névjegy...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Játék</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>Ú&amp;j</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Helyi játék...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Hálózati játék (&amp;gazda)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Hálózati játék (&amp;csatlakozás)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Kilépés</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Beállítások</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>Kockák automatikus &amp;rendezése</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>Kockák &amp;animálása</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Hangeffektusok</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Zene</translation>
    </message>
</context>
</TS>
