#pragma once

#include "desktop.h"
#include "dice_table.h"
#include "face_source.h"
#include "fake_event_clock.h"
#include "main_form.h"
#include "message_boxes.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <memory>

namespace tumblekast::test {

// Writes down every box the game shows, one line each, and answers the
// confirmation box with what the test has queued (Yes when nothing is).
class RecordingBoxes final : public MessageBoxes {
public:
    QStringList shown;
    std::deque<bool> confirmAnswers;

    void information(const QString& text) override { shown << QStringLiteral("Information: ") + text; }
    bool confirm(const QString& text) override
    {
        shown << QStringLiteral("Confirm: ") + text;
        if (confirmAnswers.empty())
            return true;
        const bool answer = confirmAnswers.front();
        confirmAnswers.pop_front();
        return answer;
    }
    void error(const QString& caption, const QString& text) override
    {
        shown << QStringLiteral("Error %1: %2").arg(caption, text);
    }
};

// Sound that nobody hears and nobody waits for.
class SilentAudio final : public AudioSink {
public:
    void play(std::span<const std::uint8_t>) override { }
    // Nothing plays, so nothing is waited for: the game goes straight on, and
    // a roll with its pauses passing at once ends inside the click.
    void whenFinished(std::function<void()> finished) override { finished(); }
};

// Hands out the faces a test has queued, in order.
class QueuedFaces final : public FaceSource {
public:
    explicit QueuedFaces(std::deque<int>& faces)
        : m_faces(faces)
    {
    }
    int NextFace() override
    {
        if (m_faces.empty())
            qFatal("the test queued too few faces");
        const int face = m_faces.front();
        m_faces.pop_front();
        return face;
    }

private:
    std::deque<int>& m_faces;
};

// Screens and a platform as the test sets them: by default one screen of
// 1024 x 768 at the origin, on a platform that reports window positions.
struct StubDesktop final : public Desktop {
    bool reportsPositions = true;
    QList<QRect> screenAreas { QRect(0, 0, 1024, 768) };

    bool reportsWindowPositions() const override { return reportsPositions; }
    QList<QRect> availableAreas() const override { return screenAreas; }
};

// A game window whose dice, boxes and desktop the test controls.
struct FormFixture {
    RecordingBoxes boxes;
    SilentAudio audio;
    StubDesktop desktop;
    std::deque<int> faces;
    // The dice still animate frame by frame, but without the pauses between.
    InstantEventClock clock;

    std::unique_ptr<TMainForm> makeForm()
    {
        return std::make_unique<TMainForm>(boxes, audio, [this] { return std::make_unique<QueuedFaces>(faces); }, desktop,
            installFolder(), clock);
    }
};

inline QString settingsBesideProgram()
{
    return QCoreApplication::applicationDirPath() + QStringLiteral("/Tumblekast.ini");
}

inline QByteArray readFile(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeFile(const QString& fileName, const QByteArray& text)
{
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(text) != text.size())
        qFatal("cannot write %s", qPrintable(fileName));
}

}
