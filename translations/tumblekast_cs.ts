<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>prázdná</translation>
    </message>
    <message>
        <source>one</source>
        <translation>jednička</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dvojka</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trojka</translation>
    </message>
    <message>
        <source>four</source>
        <translation>čtyřka</translation>
    </message>
    <message>
        <source>five</source>
        <translation>pětka</translation>
    </message>
    <message>
        <source>six</source>
        <translation>šestka</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, za rychlost %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 označená</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Součet %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Konečný součet %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Celkem %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Kostka %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>žádné kostky</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>škrtnout</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Hrací stůl</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Body</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Jedničky</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Hoďte co nejvíc jedniček.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Nemáte žádné jedničky. Škrtnout?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Dvojky</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Nemáte žádné dvojky. Škrtnout?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trojky</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Nemáte žádné trojky. Škrtnout?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Čtyřky</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Nemáte žádné čtyřky. Škrtnout?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Pětky</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Nemáte žádné pětky. Škrtnout?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Šestky</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Nemáte žádné šestky. Škrtnout?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Pár</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Nemáte pár. Škrtnout?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Dva páry</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Nemáte dva páry. Škrtnout?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Tři páry</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Nemáte tři páry. Škrtnout?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>Some Czech pads write &quot;Trojka&quot; or &quot;3 stejné&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Trojice</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Nemáte trojici. Škrtnout?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>Some Czech pads write &quot;Poker&quot; or &quot;4 stejné&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Čtveřice</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Nemáte čtveřici. Škrtnout?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Dvě trojice</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Nemáte dvě trojice. Škrtnout?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full house</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Nemáte full house. Škrtnout?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Malá postupka</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Nemáte malou postupku. Škrtnout?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Velká postupka</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Nemáte velkou postupku. Škrtnout?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Czech pad has this six-dice row; named after &quot;Malá postupka&quot; and &quot;Velká postupka&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Celá postupka</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Nemáte celou postupku. Škrtnout?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Šance</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Czech players say &quot;Yatzy&quot; or &quot;Yahtzee&quot;; some pads of &quot;Generál&quot; write that name. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 stejných</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Nemáte Yatzy. Škrtnout?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Hodit (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Hodit (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Hodit (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Zapsat body</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Vyberte kostky, kterými chcete hodit.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Jůůůůůůůůůůůůůůůůůůůůůů</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Potvrzení</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ano</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ne</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Do %1 nelze zapisovat.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Součet</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Hráč %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>O hře</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Návrh, programování a zvuk </translation>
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
        <translation> Alfa testeři </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Srovnat kostky</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Obrátit</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Zatím není hotovo.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Nápověda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;O hře...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>H&amp;ra</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nová</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Místní hra...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Síťová hra (&amp;hostitel)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Síťová hra (&amp;připojit)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Konec</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Možnosti</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>Automaticky &amp;srovnat kostky</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animovat kostky</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Zvukové efekty</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Hudba</translation>
    </message>
</context>
</TS>
