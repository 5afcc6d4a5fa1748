<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>vazio</translation>
    </message>
    <message>
        <source>one</source>
        <translation>um</translation>
    </message>
    <message>
        <source>two</source>
        <translation>dois</translation>
    </message>
    <message>
        <source>three</source>
        <translation>três</translation>
    </message>
    <message>
        <source>four</source>
        <translation>quatro</translation>
    </message>
    <message>
        <source>five</source>
        <translation>cinco</translation>
    </message>
    <message>
        <source>six</source>
        <translation>seis</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, antecipado %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 marcado</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Soma %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bônus %1</translation>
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
        <translation>Dado %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>nenhum dado</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>riscar</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Mesa de dados</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Pontos</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translatorcomment>The upper rows take the old names of the faces (ás, duque, terno, quadra, quina, sena) as Brazilian General (Bozó) pads write them. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Ás</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Tire o máximo de ases possível.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Você não tem nenhum ás. Riscar?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Duque</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>Você não tem nenhum duque. Riscar?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Terno</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Você não tem nenhum terno. Riscar?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translatorcomment>Also the old name of the four; &quot;Quadrada&quot; is four of a kind. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Quadra</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Você não tem nenhuma quadra. Riscar?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Quina</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Você não tem nenhuma quina. Riscar?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Sena</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Você não tem nenhuma sena. Riscar?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Par</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Você não tem um par. Riscar?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Dois pares</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Você não tem dois pares. Riscar?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Três pares</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Você não tem três pares. Riscar?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translation>Trinca</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Você não tem uma trinca. Riscar?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>As General pads write it. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Quadrada</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Você não tem uma quadrada. Riscar?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>Duas trincas</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Você não tem duas trincas. Riscar?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Full</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Você não tem um full. Riscar?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translatorcomment>General calls a straight &quot;Seguida&quot;; the low, high and full ones are ours. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Seguida baixa</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Você não tem uma seguida baixa. Riscar?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Seguida alta</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Você não tem uma seguida alta. Riscar?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Seguida total</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Você não tem uma seguida total. Riscar?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Chance</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>All dice alike is &quot;General&quot; in the Brazilian game of that name. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>General</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 iguais</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Você não tem um general. Riscar?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Lançar (1º)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Lançar (2º)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Lançar (3º)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Marcar pontos</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Escolha os dados que quer lançar.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Ebaaaaaaaaaaaaaaaaaaaaa</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sim</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Não</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Não foi possível gravar em %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Soma</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bônus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Jogador %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Design, programação e som </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Gráficos </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Testadores alfa </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Ordenar dados</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Inverter</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Ainda não disponível.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Ajuda</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Sobre...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Jogo</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Novo</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>Jogo &amp;local...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Jogo em rede (&amp;hospedar)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Jogo em rede (&amp;entrar)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Sair</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Opções</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Ordenar dados automaticamente</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Animar dados</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Efeitos sonoros</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Música</translation>
    </message>
</context>
</TS>
