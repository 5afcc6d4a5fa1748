<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>tyhjä</translation>
    </message>
    <message>
        <source>one</source>
        <translation>yksi</translation>
    </message>
    <message>
        <source>two</source>
        <translation>kaksi</translation>
    </message>
    <message>
        <source>three</source>
        <translation>kolme</translation>
    </message>
    <message>
        <source>four</source>
        <translation>neljä</translation>
    </message>
    <message>
        <source>five</source>
        <translation>viisi</translation>
    </message>
    <message>
        <source>six</source>
        <translation>kuusi</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, varhain %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 merkitty</translation>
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
        <translation>Loppusumma %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Yhteensä %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Noppa %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>ei noppia</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>yliviivaus</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Noppapöytä</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pisteet</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Ykköset</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Heitä niin monta ykköstä kuin voit.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Sinulla ei ole ykkösiä. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Kakkoset</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Sinulla ei ole kakkosia. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Kolmoset</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Sinulla ei ole kolmosia. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Neloset</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Sinulla ei ole nelosia. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Vitoset</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Sinulla ei ole vitosia. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Kutoset</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Sinulla ei ole kutosia. Yliviivataanko?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 pari</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Sinulla ei ole paria. Yliviivataanko?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 paria</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Sinulla ei ole kahta paria. Yliviivataanko?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>3 paria</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Sinulla ei ole kolmea paria. Yliviivataanko?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>3 samaa</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Sinulla ei ole kolmea samaa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>4 samaa</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Sinulla ei ole neljää samaa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Talo</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Sinulla ei ole taloa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Täyskäsi</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Sinulla ei ole täyskättä. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Pieni suora</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Sinulla ei ole pientä suoraa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Iso suora</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Sinulla ei ole isoa suoraa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Täysi suora</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Sinulla ei ole täyttä suoraa. Yliviivataanko?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Sattuma</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 samaa</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Sinulla ei ole Yatzya. Yliviivataanko?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Heitä (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Heitä (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Heitä (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Kirjaa pisteet</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Valitse, mitkä nopat heitetään.</translation>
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
        <translation>Tiedote</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Kyllä</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ei</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Tiedostoon %1 ei voi kirjoittaa.</translation>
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
        <translation>Yhteensä</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Pelaaja %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Tietoja</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Suunnittelu, ohjelmointi ja äänet </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafiikka </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfatestaajat </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versio %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Järjestä nopat</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Käännä merkit</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Ei vielä valmis.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ohje</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Tietoja...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Peli</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Uusi</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Paikallinen peli...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>&amp;Verkkopeli (isäntä)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Verkkopeli (&amp;liity)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Lopeta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Asetukset</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Järjestä nopat automaattisesti</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animoi nopat</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>Ää&amp;nitehosteet</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musiikki</translation>
    </message>
</context>
</TS>
