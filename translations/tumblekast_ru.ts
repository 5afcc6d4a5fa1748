<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>пусто</translation>
    </message>
    <message>
        <source>one</source>
        <translation>единица</translation>
    </message>
    <message>
        <source>two</source>
        <translation>двойка</translation>
    </message>
    <message>
        <source>three</source>
        <translation>тройка</translation>
    </message>
    <message>
        <source>four</source>
        <translation>четвёрка</translation>
    </message>
    <message>
        <source>five</source>
        <translation>пятёрка</translation>
    </message>
    <message>
        <source>six</source>
        <translation>шестёрка</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, за скорость %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 отмечена</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Сумма %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Бонус %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Итоговый счёт %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Итого %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Кость %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>нет костей</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>вычеркнуть</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Игровой стол</translation>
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
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Выбросьте как можно больше единиц.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>У вас нет единиц. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>Двойки</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>У вас нет двоек. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Тройки</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>У вас нет троек. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Четвёрки</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>У вас нет четвёрок. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Пятёрки</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>У вас нет пятёрок. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Шестёрки</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>У вас нет шестёрок. Вычеркнуть?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Пара</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>У вас нет пары. Вычеркнуть?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>Две пары</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>У вас нет двух пар. Вычеркнуть?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Три пары</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>У вас нет трёх пар. Вычеркнуть?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>As dice poker pads write it; some write &quot;Сет&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Тройка</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>У вас нет тройки. Вычеркнуть?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translation>Каре</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>У вас нет каре. Вычеркнуть?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translatorcomment>No Russian pad has this six-dice row; named after &quot;Тройка&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Две тройки</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>У вас нет двух троек. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translatorcomment>Written &quot;Фулл-хаус&quot; or &quot;Фул-хаус&quot;; dice poker pads also write &quot;Фулл&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Фулл-хаус</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>У вас нет фулл-хауса. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translation>Малый стрит</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>У вас нет малого стрита. Вычеркнуть?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translation>Большой стрит</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>У вас нет большого стрита. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Russian pad has this six-dice row; named after the other straights. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Полный стрит</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>У вас нет полного стрита. Вычеркнуть?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Шанс</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>In Russian dice poker all dice alike are a &quot;покер&quot;; &quot;Яцзы&quot; is heard too. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Покер</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 одинаковых</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>У вас нет покера. Вычеркнуть?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;Бросок (1-й)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;Бросок (2-й)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;Бросок (3-й)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Записать очки</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Выберите кости для броска.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Уииииииииииииииииииииии</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Подтверждение</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Да</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Нет</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>Не удаётся записать в %1.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Сумма</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Бонус</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Игрок %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Дизайн, код и звук </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Графика </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Альфа-тестеры </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Сортировать</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Обратить</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Пока не готово.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Справка</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;О программе...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Игра</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Новая</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Локальная игра...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Сетевая игра (&amp;создать)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Сетевая игра (&amp;подключиться)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>&amp;Выход</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Настройки</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>&amp;Сортировать кости автоматически</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>&amp;Анимация костей</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>&amp;Звуковые эффекты</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Музыка</translation>
    </message>
</context>
</TS>
