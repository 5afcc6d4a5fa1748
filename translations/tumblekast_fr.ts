<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>one</source>
        <translation>un</translation>
    </message>
    <message>
        <source>two</source>
        <translation>deux</translation>
    </message>
    <message>
        <source>three</source>
        <translation>trois</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatre</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinq</translation>
    </message>
    <message>
        <source>six</source>
        <translation>six</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, tôt %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 marqué</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Somme %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Total final %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Dé %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>aucun dé</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>barré</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Table de dés</translation>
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
        <translation>As</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Obtenez le plus d’as possible.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Vous n’avez pas d’as. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Deux</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Vous n’avez pas de deux. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Trois</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Vous n’avez pas de trois. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Quatre</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Vous n’avez pas de quatre. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Cinq</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Vous n’avez pas de cinq. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Six</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Vous n’avez pas de six. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Paire</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Vous n’avez pas de paire. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Deux paires</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Vous n’avez pas deux paires. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Trois paires</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Vous n’avez pas trois paires. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Brelan</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Vous n’avez pas de brelan. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Vous n’avez pas de carré. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Double brelan</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Vous n’avez pas de double brelan. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Vous n’avez pas de full. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Petite suite</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Vous n’avez pas de petite suite. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Grande suite</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Vous n’avez pas de grande suite. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translation>Suite complète</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Vous n’avez pas de suite complète. Barrer&#xa0;?</translation>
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
        <translation>6 identiques</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Vous n’avez pas de Yatzy. Barrer&#xa0;?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Lancer (1er)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Lancer (2e)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Lancer (3e)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Inscrire le score</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Choisissez les dés à relancer.</translation>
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
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Impossible d’écrire dans %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Somme</translation>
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
        <translation>Joueur %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Conception, programmation et son </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Graphismes </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alpha-testeurs </translation>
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
        <translation>Trier les dés</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Pas encore disponible.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>À &amp;propos...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>Partie &amp;locale...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Partie en réseau (&amp;créer)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Partie en réseau (&amp;rejoindre)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Trier les dés automatiquement</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animer les dés</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Effets sonores</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Musique</translation>
    </message>
</context>
</TS>
