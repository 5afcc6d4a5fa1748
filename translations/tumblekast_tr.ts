<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>Announcements</name>
    <message>
        <source>empty</source>
        <translation>boş</translation>
    </message>
    <message>
        <source>one</source>
        <translation>bir</translation>
    </message>
    <message>
        <source>two</source>
        <translation>iki</translation>
    </message>
    <message>
        <source>three</source>
        <translation>üç</translation>
    </message>
    <message>
        <source>four</source>
        <translation>dört</translation>
    </message>
    <message>
        <source>five</source>
        <translation>beş</translation>
    </message>
    <message>
        <source>six</source>
        <translation>altı</translation>
    </message>
    <message>
        <source>%1, early %2</source>
        <translation>%1, erken %2</translation>
    </message>
    <message>
        <source>%1 marked</source>
        <translation>%1 işaretli</translation>
    </message>
    <message>
        <source>Sum %1</source>
        <translation>Ara toplam %1</translation>
    </message>
    <message>
        <source>Bonus %1</source>
        <translation>Bonus %1</translation>
    </message>
    <message>
        <source>Final total %1</source>
        <translation>Genel toplam %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Toplam %1</translation>
    </message>
    <message>
        <source>Die %1: %2</source>
        <translation>Zar %1: %2</translation>
    </message>
    <message>
        <source>no dice</source>
        <translation>zar yok</translation>
    </message>
    <message>
        <source>scratch</source>
        <translation>sil</translation>
    </message>
    <message>
        <source>Dice table</source>
        <translation>Zar masası</translation>
    </message>
    <message>
        <source>Scores</source>
        <translation>Puanlar</translation>
    </message>
</context>
<context>
    <name>Game</name>
    <message>
        <source>Ones</source>
        <translation>Birler</translation>
    </message>
    <message>
        <source>Roll as many ones as possible.</source>
        <translation>Olabildiğince çok bir atın.</translation>
    </message>
    <message>
        <source>You don&apos;t have any ones. Scratch?</source>
        <translation>Birler için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Twos</source>
        <translation>İkiler</translation>
    </message>
    <message>
        <source>You don&apos;t have any twos. Scratch?</source>
        <translation>İkiler için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Threes</source>
        <translation>Üçler</translation>
    </message>
    <message>
        <source>You don&apos;t have any threes. Scratch?</source>
        <translation>Üçler için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Fours</source>
        <translation>Dörtler</translation>
    </message>
    <message>
        <source>You don&apos;t have any fours. Scratch?</source>
        <translation>Dörtler için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Fives</source>
        <translation>Beşler</translation>
    </message>
    <message>
        <source>You don&apos;t have any fives. Scratch?</source>
        <translation>Beşler için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Sixes</source>
        <translation>Altılar</translation>
    </message>
    <message>
        <source>You don&apos;t have any sixes. Scratch?</source>
        <translation>Altılar için zarınız yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>1 pair</source>
        <translation>Bir çift</translation>
    </message>
    <message>
        <source>You don&apos;t have a pair. Scratch?</source>
        <translation>Elinizde bir çift yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>2 pair</source>
        <translation>İki çift</translation>
    </message>
    <message>
        <source>You don&apos;t have two pair. Scratch?</source>
        <translation>Elinizde iki çift yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>3 pair</source>
        <translation>Üç çift</translation>
    </message>
    <message>
        <source>You don&apos;t have three pair. Scratch?</source>
        <translation>Elinizde üç çift yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>3 of a kind</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Üçlü</translation>
    </message>
    <message>
        <source>You don&apos;t have 3 of a kind. Scratch?</source>
        <translation>Elinizde üçlü yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>4 of a kind</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Dörtlü</translation>
    </message>
    <message>
        <source>You don&apos;t have 4 of a kind. Scratch?</source>
        <translation>Elinizde dörtlü yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>2 x 3 of a kind</source>
        <translation>İki üçlü</translation>
    </message>
    <message>
        <source>You don&apos;t have 2 x 3 of a kind. Scratch?</source>
        <translation>Elinizde iki üçlü yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Full house</source>
        <translatorcomment>Turkish pads keep the English name. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Full house</translation>
    </message>
    <message>
        <source>You don&apos;t have a full house. Scratch?</source>
        <translation>Elinizde full house yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Low straight</source>
        <translatorcomment>Turkish Yahtzee pads call a straight &quot;kent&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Küçük kent</translation>
    </message>
    <message>
        <source>You don&apos;t have a low straight. Scratch?</source>
        <translation>Elinizde küçük kent yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>High straight</source>
        <translatorcomment>A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Büyük kent</translation>
    </message>
    <message>
        <source>You don&apos;t have a high straight. Scratch?</source>
        <translation>Elinizde büyük kent yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Full straight</source>
        <translatorcomment>No Turkish pad has this six-dice row; named after &quot;Küçük kent&quot; and &quot;Büyük kent&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Tam kent</translation>
    </message>
    <message>
        <source>You don&apos;t have a full straight. Scratch?</source>
        <translation>Elinizde tam kent yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>Chance</source>
        <translation>Şans</translation>
    </message>
    <message>
        <source>Yatzy</source>
        <translatorcomment>Turkish players say &quot;Yatzy&quot; or &quot;Yahtzee&quot;. A native speaker should check this name against the score pads players use.</translatorcomment>
        <translation>Yatzy</translation>
    </message>
    <message>
        <source>6 of a kind</source>
        <translation>6 aynı</translation>
    </message>
    <message>
        <source>You don&apos;t have a Yatzy. Scratch?</source>
        <translation>Elinizde Yatzy yok. Silinsin mi?</translation>
    </message>
    <message>
        <source>&amp;Roll (1st)</source>
        <translation>&amp;At (1.)</translation>
    </message>
    <message>
        <source>&amp;Roll (2nd)</source>
        <translation>&amp;At (2.)</translation>
    </message>
    <message>
        <source>&amp;Roll (3rd)</source>
        <translation>&amp;At (3.)</translation>
    </message>
    <message>
        <source>Place score</source>
        <translation>Puanı yaz</translation>
    </message>
    <message>
        <source>Please select which dice to roll.</source>
        <translation>Atılacak zarları seçin.</translation>
    </message>
    <message>
        <source>Wheeeeeeeeeeeeeeeeeeeee</source>
        <translation>Vuuuuuuuuuuuuuuuuuuuuuu</translation>
    </message>
</context>
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Onay</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Evet</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Hayır</translation>
    </message>
</context>
<context>
    <name>SettingsSave</name>
    <message>
        <source>Unable to write to %1.</source>
        <translation>%1 dosyasına yazılamıyor.</translation>
    </message>
</context>
<context>
    <name>tumblekast::ScoreSheet</name>
    <message>
        <source>Sum</source>
        <translation>Ara toplam</translation>
    </message>
    <message>
        <source>Bonus</source>
        <translation>Bonus</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Toplam</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Oyuncu %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source> Design, Programming and Sound </source>
        <translation> Tasarım, programlama ve ses </translation>
    </message>
    <message>
        <source> Graphics </source>
        <translation> Grafik </translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;Tamam</translation>
    </message>
    <message>
        <source> Alpha-testers </source>
        <translation> Alfa test ekibi </translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Sürüm %1</translation>
    </message>
</context>
<context>
    <name>tumblekast::TMainForm</name>
    <message>
        <source>Sort dice</source>
        <translation>Sırala</translation>
    </message>
    <message>
        <source>Invert selection</source>
        <translation>Tersine çevir</translation>
    </message>
    <message>
        <source>Not yet implemented.</source>
        <translation>Henüz hazır değil.</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Hakkında...</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Oyun</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>&amp;Local game...</source>
        <translation>&amp;Yerel oyun...</translation>
    </message>
    <message>
        <source>&amp;Remote game (host)...</source>
        <translation>Ağ oyunu (&amp;sunucu)...</translation>
    </message>
    <message>
        <source>&amp;Remote game (join)...</source>
        <translation>Ağ oyunu (&amp;katıl)...</translation>
    </message>
    <message>
        <source>&amp;Exit</source>
        <translation>Çı&amp;kış</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Seçenekler</translation>
    </message>
    <message>
        <source>&amp;Sort dice automatically</source>
        <translation>Zarları otomatik &amp;sırala</translation>
    </message>
    <message>
        <source>&amp;Animate dice</source>
        <translation>Zarları &amp;canlandır</translation>
    </message>
    <message>
        <source>Sound &amp;effects</source>
        <translation>Ses &amp;efektleri</translation>
    </message>
    <message>
        <source>&amp;Music</source>
        <translation>&amp;Müzik</translation>
    </message>
</context>
</TS>
