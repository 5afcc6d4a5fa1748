#include "button_pictures.h"

#include "look.h"

#include <QIcon>
#include <QRegularExpression>
#include <QTest>
#include <QToolButton>

using namespace tumblekast;

// The big buttons' pictures are built into the program; one it was built
// without is named, and the button is left without a picture, its size as
// it was.
class ButtonPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void missingPictureIsNamedAndLeavesNoPicture_data();
    void missingPictureIsNamedAndLeavesNoPicture();
    void pictureTakesItsOneTimesSize();
};

void ButtonPicturesTest::missingPictureIsNamedAndLeavesNoPicture_data()
{
    QTest::addColumn<bool>("roll");
    QTest::newRow("plain") << false;
    QTest::newRow("roll") << true;
}

void ButtonPicturesTest::missingPictureIsNamedAndLeavesNoPicture()
{
    QFETCH(bool, roll);
    QToolButton button;
    const QSize sizeBefore = button.iconSize();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("picture .*no-such-picture\\.png is missing"));

    (roll ? setRollPicture : setPlainPicture)(button, "no-such-picture");

    QVERIFY(button.icon().isNull());
    QCOMPARE(button.iconSize(), sizeBefore);
}

void ButtonPicturesTest::pictureTakesItsOneTimesSize()
{
    QToolButton button;
    setPlainPicture(button, look::SortPicture);
    QVERIFY(!button.icon().isNull());
    QCOMPARE(button.iconSize(), QImage(QStringLiteral(":/images/sort.png")).size());
}

QTEST_MAIN(ButtonPicturesTest)
#include "button_pictures_test.moc"
