<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>порожньо</translation>
    </message>
    <message>
        <source>one</source>
        <translation>одиниця</translation>
    </message>
    <message>
        <source>two</source>
        <translation>двійка</translation>
    </message>
    <message>
        <source>three</source>
        <translation>трійка</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четвірка</translation>
    </message>
    <message>
        <source>five</source>
        <translation>п’ятірка</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шістка</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, за швидкість %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 позначена</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Сума %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Підсумок %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Разом %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Кістка %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>немає кісток</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>викреслити</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Ігровий стіл</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Очки</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Викиньте якомога більше одиниць.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>У вас немає одиниць. Викреслити?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Двійки</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>У вас немає двійок. Викреслити?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Трійки</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>У вас немає трійок. Викреслити?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Четвірки</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>У вас немає четвірок. Викреслити?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>П’ятірки</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>У вас немає п’ятірок. Викреслити?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Шістки</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>У вас немає шісток. Викреслити?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Пара</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>У вас немає пари. Викреслити?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Дві пари</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>У вас немає двох пар. Викреслити?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Три пари</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>У вас немає трьох пар. Викреслити?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Трійка</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>У вас немає трійки. Викреслити?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Каре</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>У вас немає каре. Викреслити?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translatorcomment>No Ukrainian pad has this six-dice row; named after &quot;Трійка&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Дві трійки</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>У вас немає двох трійок. Викреслити?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translation>Фул-хаус</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>У вас немає фул-хаусу. Викреслити?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Малий стріт</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>У вас немає малого стріту. Викреслити?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Великий стріт</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>У вас немає великого стріту. Викреслити?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Ukrainian pad has this six-dice row; named after the other straights. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Повний стріт</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>У вас немає повного стріту. Викреслити?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Шанс</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>In dice poker all dice alike are a &quot;покер&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Покер</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 однакових</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>У вас немає покеру. Викреслити?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Кидок (1-й)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Кидок (2-й)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Кидок (3-й)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Записати очки</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Виберіть кістки для кидка.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Юхуууууууууууууууууууу</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Підтвердження</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Так</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Ні</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Не вдається записати до %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Сума</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Гравець %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Про програму</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Дизайн, програмування і звук </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Графіка </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Альфа-тестери </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Сортувати</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Обернути</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Ще не готово.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Довідка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Про програму...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Гра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Нова</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Локальна гра...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Мережева гра (&amp;створити)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Мережева гра (&amp;приєднатися)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Вийти</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Параметри</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Сортувати кістки автоматично</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Анімація кісток</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Звукові ефекти</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музика</translation>
    </message>
</context>
</TS>
