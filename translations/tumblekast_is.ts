<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="is">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>tómur</translation>
    </message>
    <message>
        <source>one</source>
        <translation>einn</translation>
    </message>
    <message>
        <source>two</source>
        <translation>tveir</translation>
    </message>
    <message>
        <source>three</source>
        <translation>þrír</translation>
    </message>
    <message>
        <source>four</source>
        <translation>fjórir</translation>
    </message>
    <message>
        <source>five</source>
        <translation>fimm</translation>
    </message>
    <message>
        <source>six</source>
        <translation>sex</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, snemma %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 merktur</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Summa %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bónus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Lokasamtala %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Samtals %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Teningur %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>engir teningar</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>strika út</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Teningaborð</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Stig</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translatorcomment>The upper rows take the card players&apos; names of the faces (ás, tvistur, þristur, fjarki, fimma, sexa). A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Ásar</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Kastaðu eins mörgum ásum og hægt er.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Þú ert ekki með neina ása. Strika út?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Tvistar</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Þú ert ekki með neina tvista. Strika út?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Þristar</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Þú ert ekki með neina þrista. Strika út?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Fjarkar</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Þú ert ekki með neina fjarka. Strika út?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Fimmur</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Þú ert ekki með neinar fimmur. Strika út?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Sexur</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Þú ert ekki með neinar sexur. Strika út?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>1 par</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Þú ert ekki með par. Strika út?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>2 pör</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Þú ert ekki með tvö pör. Strika út?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>3 pör</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Þú ert ekki með þrjú pör. Strika út?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Þrenna</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Þú ert ekki með þrennu. Strika út?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Ferna</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Þú ert ekki með fernu. Strika út?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Tvær þrennur</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Þú ert ekki með tvær þrennur. Strika út?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Fullt hús</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Þú ert ekki með fullt hús. Strika út?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Lítil röð</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Þú ert ekki með litla röð. Strika út?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Stór röð</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Þú ert ekki með stóra röð. Strika út?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Full röð</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Þú ert ekki með fulla röð. Strika út?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translatorcomment>Nordic pads write &quot;Chance&quot;; translated plainly. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Tækifæri</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Icelandic players say &quot;Yatzy&quot;, as the Nordic pads write it.</translatorcomment>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 eins</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Þú ert ekki með Yatzy. Strika út?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Kasta (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Kasta (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Kasta (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Skrá stig</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Veldu teningana sem á að kasta.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Víííííííííííííííííííííí</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Upplýsingar</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Staðfesting</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Já</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nei</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Ekki tókst að skrifa í %1.</translation>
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
        <translation>Bónus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Samtals</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Leikmaður %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Um leikinn</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Hönnun, forritun og hljóð </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafík </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>Í &amp;lagi</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfaprófarar </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Útgáfa %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Raða teningum</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Snúa við</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Ekki tilbúið enn.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hjálp</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Um leikinn...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Leikur</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nýr</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Staðbundinn leikur...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Netleikur (&amp;hýsa)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Netleikur (&amp;tengjast)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Hætta</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Stillingar</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Raða teningum sjálfkrafa</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Sýna hreyfingu teninga</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Hljóðbrellur</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Tónlist</translation>
    </message>
</context>
</TS>
