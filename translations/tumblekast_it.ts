<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>vuoto</translation>
    </message>
    <message>
        <source>one</source>
        <translation>uno</translation>
    </message>
    <message>
        <source>two</source>
        <translation>due</translation>
    </message>
    <message>
        <source>three</source>
        <translation>tre</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quattro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinque</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sei</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, in anticipo %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 tenuto</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Somma %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Totale finale %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totale %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>nessun dado</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>cancella</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Tavolo dei dadi</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Punteggi</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translatorcomment>Italian score pads write the upper rows as the numbers; some write &quot;Assi&quot; for the ones. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Uno</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Ottieni più uno possibile.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Non hai nessun uno. Cancellare?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Due</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Non hai nessun due. Cancellare?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Tre</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Non hai nessun tre. Cancellare?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quattro</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Non hai nessun quattro. Cancellare?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinque</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Non hai nessun cinque. Cancellare?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Sei</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Non hai nessun sei. Cancellare?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Coppia</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Non hai una coppia. Cancellare?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Doppia coppia</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Non hai una doppia coppia. Cancellare?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Tre coppie</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Non hai tre coppie. Cancellare?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Tris</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Non hai un tris. Cancellare?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Poker</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Non hai un poker. Cancellare?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translatorcomment>No Italian pad has this six-dice row; named after &quot;Tris&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Doppio tris</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Non hai un doppio tris. Cancellare?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Non hai un full. Cancellare?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Scala minore</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Non hai una scala minore. Cancellare?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Scala maggiore</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Non hai una scala maggiore. Cancellare?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Scala completa</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Non hai una scala completa. Cancellare?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translatorcomment>Kept as Italian Yahtzee pads write it; &quot;Libera&quot; is heard too. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Italian players call five of a kind by the game&apos;s name. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 uguali</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Non hai uno Yatzy. Cancellare?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Lancia (1°)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Lancia (2°)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Lancia (3°)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Segna i punti</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Scegli i dadi da lanciare.</translation>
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
        <translation>Avviso</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Conferma</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossibile scrivere in %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Somma</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Giocatore %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Progetto, programmazione e suono </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafica </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfa-tester </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Ordina dadi</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverti scelta</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Non ancora disponibile.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Informazioni...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Gioco</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuova</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>Partita &amp;locale...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Partita in rete (&amp;ospita)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Partita in rete (&amp;unisciti)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opzioni</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Ordina i dadi automaticamente</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Anima i dadi</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Effetti sonori</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musica</translation>
    </message>
</context>
</TS>
