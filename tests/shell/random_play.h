#pragma once

#include "audio_sink.h"
#include "fake_event_clock.h"
#include "face_source.h"
#include "game_accessibility.h"
#include "host_between.h"
#include "message_boxes.h"
#include "model_recorder.h"
#include "play_invariants.h"
#include "random_input.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <map>
#include <functional>
#include <memory>

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

// The desktop's real boxes, counted; the session's keys answer them. An
// error box is only noted.
class CountedBoxes final : public MessageBoxes {
public:
    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& caption, const QString& text) override;

    int endOfGameBoxes = 0;
    int confirmations = 0;
    QStringList errors;

private:
    DesktopMessageBoxes m_desktop;
};

// Sound nobody hears, which ends from the event loop. While the game waits
// for it to end the player may go on clicking and typing; `ends` hears it end.
class QuietPause final : public AudioSink {
public:
    QuietPause(std::function<void()> whilePlaying, std::function<void()> ends);

    void play(std::span<const std::uint8_t>) override { }
    void whenFinished(std::function<void()> finished) override
    {
        m_whilePlaying();
        QTimer::singleShot(0, [ends = m_ends, finished = std::move(finished)] {
            ends();
            finished();
        });
    }

private:
    std::function<void()> m_whilePlaying;
    std::function<void()> m_ends;
};

// Uniform faces from the session's generator; each draw is reported first.
class WatchedFaces final : public FaceSource {
public:
    WatchedFaces(Random& random, std::function<void()> beforeDraw);
    int NextFace() override;

private:
    Random& m_random;
    std::function<void()> m_beforeDraw;
};

// A long session of random input against real game windows, one window a
// game. Each step sends one input as the window would receive it. While an
// animation pauses or a waited sound plays, more input may be queued; it
// reaches the window from the event loop while the game is busy, waits with
// the window's input owner and is let in where the game lets input in, or
// once it is done. Menus open and take the keys that follow; the real boxes
// open and the player types into them until one of the keys closes them.
// Whenever the game rests the invariants are checked, and each window's
// session, written down in the model's words, is compared with what the
// model of the player's input says of the same script. The generator drives
// everything (inputs, faces, answers), so a seed replays its session.
class RandomPlay final : public QObject {
public:
    RandomPlay(unsigned seed, bool animated);
    ~RandomPlay() override;

    void step();
    // Compares the window's session so far with the model.
    void finish();

    const QStringList& violations() const { return m_violations; }
    // What happened last and the state it left, to go with a violation.
    QString report() const;
    QString summary() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void typeIntoAnOpenBox();
    void startGame();
    void endGame();
    void queueInputDuringAPause(double probability);
    void perform(const PlayerInput& input, const char* how);
    void compareWithTheModel();
    void pauseEnds();
    void remember(const QString& input);
    void settle();
    void checkNow();
    QString describeState() const;

    Random m_random;
    // Made before any widget, as a program's must be.
    GameAccessibility m_accessibility;
    CountedBoxes m_boxes;
    QTimer m_boxTypist;
    QuietPause m_audio;
    LoopEventClock m_clock;
    std::unique_ptr<TMainForm> m_form;
    std::unique_ptr<ModelRecorder> m_recorder;
    std::unique_ptr<ListeningHost> m_host;
    std::unique_ptr<PlayInvariants> m_invariants;
    QStringList m_violations;
    std::deque<QString> m_recentInputs;

    int m_waiting = 0;
    int m_queuedThisStep = 0;
    int m_stepsLeftAfterGameOver = -1;

    int m_steps = 0;
    int m_animatedSteps = 0;
    int m_queued = 0;
    int m_letInWhileBusy = 0;
    int m_gamesFinished = 0;
    int m_windowsClosed = 0;
    // By menu title, and by box class or first words.
    std::map<QString, int> m_menusOpened;
    std::map<QString, int> m_boxesShown;
    int m_bookingsInEndedGames = 0;
    std::size_t m_linesCompared = 0;
};

}
