#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace tumblekast {

// The committed pictures must be exactly what the generator makes from the
// committed source; otherwise someone edited one by hand or forgot to run
// the `artwork` target.
class ArtworkRegenerationTest : public QObject {
    Q_OBJECT

private slots:
    void generatorReproducesTheCommittedPictures()
    {
        const QString generator = qEnvironmentVariable("ARTGEN");
        QVERIFY2(!generator.isEmpty(), "ARTGEN must name the generator");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        QProcess run;
        run.start(generator, { out.path() });
        QVERIFY(run.waitForFinished(120000));
        QCOMPARE(run.exitCode(), 0);
        for (const char* name : { "dice.png", "roll.png", "sort.png", "invert.png", "icon.png" }) {
            const QImage fresh = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
            const QImage committed = QImage(QString(":/images/") + name).convertToFormat(QImage::Format_ARGB32);
            QVERIFY2(!fresh.isNull(), name);
            QVERIFY2(fresh == committed, name);
        }
    }
};

}

QTEST_GUILESS_MAIN(tumblekast::ArtworkRegenerationTest)
#include "artwork_regeneration_test.moc"
