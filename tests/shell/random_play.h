#pragma once

#include "audio_sink.h"
#include "fake_event_clock.h"
#include "face_source.h"
#include "message_boxes.h"
#include "play_invariants.h"
#include "random_input.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>

namespace tumblekast {
class TMainForm;
}

namespace tumblekast::test {

// Answers every confirmation at random: Yes, No, or the close box, which the
// game takes as No. No dialog is ever shown.
class RandomBoxes final : public MessageBoxes {
public:
    explicit RandomBoxes(Random& random);

    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& caption, const QString& text) override;

    int endOfGameBoxes = 0;
    int confirmations = 0;
    QStringList errors;

private:
    Random& m_random;
};

// Sound nobody hears. Waiting for a sound to end is a moment in which the
// player may go on clicking and typing, as the window then handles no input.
class BlockingSilence final : public AudioSink {
public:
    explicit BlockingSilence(std::function<void()> whilePlaying);

    void play(std::span<const std::uint8_t>) override { }
    void whenFinished(std::function<void()> finished) override
    {
        m_whilePlaying();
        QTimer::singleShot(0, std::move(finished));
    }

private:
    std::function<void()> m_whilePlaying;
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
// reaches the window from the event loop while the game is busy, waits at
// the window's gate and is let in where the game lets input in, or once it
// is done. Whenever the game rests the invariants are checked. The generator
// drives everything (inputs, faces, answers), so a seed replays its session.
class RandomPlay final : public QObject {
public:
    RandomPlay(unsigned seed, bool animated);
    ~RandomPlay() override;

    void step();

    const QStringList& violations() const { return m_violations; }
    // What happened last and the state it left, to go with a violation.
    QString report() const;
    QString summary() const;

protected:
    bool event(QEvent* event) override;

private:
    void startGame();
    void endGame();
    void queueInputWhileBlocked(double probability);
    void perform(const PlayerInput& input, const char* how);
    void remember(const QString& input);
    void settle();
    void checkNow();
    QString describeState() const;

    Random m_random;
    RandomBoxes m_boxes { m_random };
    BlockingSilence m_audio;
    LoopEventClock m_clock;
    std::unique_ptr<TMainForm> m_form;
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
    int m_bookingsInEndedGames = 0;
};

}
