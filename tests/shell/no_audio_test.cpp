#include "test_doubles.h"

#include <QTest>

using namespace tumblekast;
using namespace tumblekast::test;

// A computer without any audio output: the game plays on in silence, and the
// shake that a roll waits for ends as soon as the search for a device has
// failed, instead of holding the window.
class NoAudioTest : public QObject {
    Q_OBJECT

private slots:
    void gamePlaysOnWithoutAnyAudioOutput();
};

void NoAudioTest::gamePlaysOnWithoutAnyAudioOutput()
{
    qputenv("SDL_AUDIODRIVER", "no-such-driver");
    const std::unique_ptr<AudioSink> audio = openSystemAudio();
    RecordingBoxes boxes;
    std::deque<int> faces { 1, 2, 3, 4, 5, 6, 6 };
    InstantEventClock clock;
    TMainForm form(boxes, *audio, [&faces] { return std::make_unique<QueuedFaces>(faces); }, TMainForm::systemDesktop(),
        installFolder(), clock);
    form.show();

    QTest::keyClick(form.windowHandle(), Qt::Key_Space);
    QTest::keyClick(form.windowHandle(), Qt::Key_1);
    QTest::keyClick(form.windowHandle(), Qt::Key_R);

    QTRY_COMPARE(form.game().state().RollNo, 3);
    QCOMPARE(form.game().state().Dice[6], 6);
    QVERIFY(boxes.shown.isEmpty());
}

QTEST_MAIN(NoAudioTest)
#include "no_audio_test.moc"
