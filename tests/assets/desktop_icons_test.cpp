/*
 * Runs the generator named by the ARTGEN environment variable once, writing desktop icons into a
 * temporary folder. Then, for each size in look::DesktopIconSizes, it loads the committed icon
 * from ICONS_DIR and the fresh one, and demands they match exactly once both are converted to
 * ARGB32.
 */
#include "look.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tumblekast {

// The desktop's icons, installed with the game: each the size its folder
// promises, transparent around the felt tile and solid in the middle, and
// exactly what the generator makes from the committed source.
class DesktopIconsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void iconsAreWhatTheGeneratorMakes_data();
    void iconsAreWhatTheGeneratorMakes();

private:
    // The folder is created with the test object, so the fresh icons stay for every data row;
    // QTemporaryDir removes it on destruction by default.
    QTemporaryDir m_fresh;
};

void DesktopIconsTest::initTestCase()
{
    const QString generator = qEnvironmentVariable("ARTGEN");
    QVERIFY2(!generator.isEmpty(), "ARTGEN must name the generator");
    QVERIFY(m_fresh.isValid());
    QProcess run;
    run.start(generator, { QStringLiteral("--icons"), m_fresh.path() });
    // Waits at most two minutes, and a timeout fails the whole test case.
    QVERIFY(run.waitForFinished(120000));
    QCOMPARE(run.exitCode(), 0);
}

void DesktopIconsTest::iconsAreWhatTheGeneratorMakes_data()
{
    QTest::addColumn<int>("size");
    for (const int size : look::DesktopIconSizes)
        QTest::addRow("%dx%d", size, size) << size;
}

void DesktopIconsTest::iconsAreWhatTheGeneratorMakes()
{
    QFETCH(int, size);
    const QString name = QStringLiteral("%1x%1.png").arg(size);
    const QImage committed = QImage(QDir(QStringLiteral(ICONS_DIR)).filePath(name)).convertToFormat(QImage::Format_ARGB32);
    const QImage fresh = QImage(m_fresh.filePath(name)).convertToFormat(QImage::Format_ARGB32);
    QVERIFY2(!committed.isNull(), qPrintable(name));
    QCOMPARE(committed.size(), QSize(size, size));
    QCOMPARE(qAlpha(committed.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(committed.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(committed.pixel(size / 2, size / 2)), 255);
    QVERIFY2(fresh == committed, qPrintable(name));
}

}

QTEST_GUILESS_MAIN(tumblekast::DesktopIconsTest)
#include "desktop_icons_test.moc"
