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
        QVERIFY(run.waitForFinished(580000));
        QCOMPARE(run.exitCode(), 0);
        for (const char* picture : { "dice", "roll", "sort", "invert", "icon" }) {
            for (const char* scale : { "", "@2x", "@3x" }) {
                const QString name = QString::fromLatin1(picture) + scale + ".png";
                const QImage fresh = QImage(out.filePath(name)).convertToFormat(QImage::Format_ARGB32);
                const QImage committed = QImage(":/images/" + name).convertToFormat(QImage::Format_ARGB32);
                QVERIFY2(!fresh.isNull(), qPrintable(name));
                QVERIFY2(fresh == committed, qPrintable(name));
            }
        }
    }
};

}

QTEST_GUILESS_MAIN(tumblekast::ArtworkRegenerationTest)
#include "artwork_regeneration_test.moc"
