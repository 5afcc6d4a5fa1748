#include "settings_save.h"
#include "test_doubles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace tumblekast;
using namespace tumblekast::test;

// The one write of the settings at the end of the program, without a window:
// the values come from a stand-in for what the window shows.
class SettingsSaveTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void writesWhatIsShownAtTheMomentOfWriting();
    void writesOnlyOnce();
    void makesTheMissingFoldersAboveTheFile();
    void aFileThatCannotBeWrittenIsReportedOnceAndLeftAsItWas_data();
    void aFileThatCannotBeWrittenIsReportedOnceAndLeftAsItWas();

private:
    QString fileName() const { return m_folder->filePath(QStringLiteral("Tumblekast.ini")); }

    std::unique_ptr<QTemporaryDir> m_folder;
    SettingsValues m_shown;
};

void SettingsSaveTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_shown = {};
}

void SettingsSaveTest::writesWhatIsShownAtTheMomentOfWriting()
{
    SettingsSave save({ fileName() }, [this] { return m_shown; });
    m_shown.left = -20;
    m_shown.height = 634;
    m_shown.autoSort = true;

    QCOMPARE(save.write(), std::nullopt);

    QCOMPARE(readFile(fileName()), QByteArray("[Form]\nLeft=-20\nTop=32\nHeight=634\n"
                                              "[Options]\nAutoSort=1\nAnimateDice=1\nSoundFX=1\nMusic=0\n"));
}

// The file someone changes after the end's write stays as they left it, however
// many more ways of ending the program come after.
void SettingsSaveTest::writesOnlyOnce()
{
    SettingsSave save({ fileName() }, [this] { return m_shown; });
    QCOMPARE(save.write(), std::nullopt);
    writeFile(fileName(), "[Form]\nLeft=1\n");
    m_shown.left = 2;

    QCOMPARE(save.write(), std::nullopt);

    QCOMPARE(readFile(fileName()), QByteArray("[Form]\nLeft=1\n"));
}

void SettingsSaveTest::makesTheMissingFoldersAboveTheFile()
{
    const QString deep = m_folder->filePath(QStringLiteral("config/tumblekast/Tumblekast.ini"));
    SettingsSave save({ deep }, [this] { return m_shown; });

    QCOMPARE(save.write(), std::nullopt);

    QVERIFY(readFile(deep).startsWith("[Form]\nLeft=64\n"));
}

void SettingsSaveTest::aFileThatCannotBeWrittenIsReportedOnceAndLeftAsItWas_data()
{
    QTest::addColumn<bool>("folderInItsPlace");
    QTest::addColumn<bool>("reachable");

    // A folder stands in the way even of the superuser.
    QTest::newRow("a folder where the file belongs") << true << true;
    QTest::newRow("no home folder to keep it in") << false << false;
}

void SettingsSaveTest::aFileThatCannotBeWrittenIsReportedOnceAndLeftAsItWas()
{
    QFETCH(bool, folderInItsPlace);
    QFETCH(bool, reachable);
    if (folderInItsPlace)
        QVERIFY(QDir(m_folder->path()).mkdir(QStringLiteral("Tumblekast.ini")));
    SettingsSave save({ fileName(), reachable }, [this] { return m_shown; });

    QCOMPARE(save.write(), QStringLiteral("Unable to write to %1.").arg(fileName()));
    QCOMPARE(save.write(), std::nullopt);

    QCOMPARE(QFileInfo(fileName()).isDir(), folderInItsPlace);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::Hidden).size(), folderInItsPlace ? 1 : 0);
}

QTEST_GUILESS_MAIN(SettingsSaveTest)
#include "settings_save_test.moc"
