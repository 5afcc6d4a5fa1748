#include "sound_effects.h"

#include "wave_samples.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <utility>

namespace tumblekast {

namespace {

// The sounds are stored under "Wav" and their name in capitals, so the name
// is found whatever its case.
QByteArray soundFile(std::string_view name)
{
    const QString resourceName = QStringLiteral("Wav") + QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QFile file(QStringLiteral(":/sounds/") + resourceName.toUpper());
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

}

SoundEffects::SoundEffects(AudioSink& sink, std::function<bool()> soundOn)
    : m_sink(sink)
    , m_soundOn(std::move(soundOn))
{
}

void SoundEffects::PlayWave(std::string_view name, std::function<void()> ended)
{
    // With the option off no file is read, and an empty one holds no sound,
    // as a file that is not there does not.
    const QByteArray file = m_soundOn() ? soundFile(name) : QByteArray();
    const auto bytes = reinterpret_cast<const std::uint8_t*>(file.constData());
    const auto samples = waveSamples({ bytes, static_cast<std::size_t>(file.size()) });
    if (!samples) {
        if (ended)
            QMetaObject::invokeMethod(&m_eventLoopContext, std::move(ended), Qt::QueuedConnection);
        return;
    }
    m_sink.play(*samples);
    if (ended)
        m_sink.whenFinished(std::move(ended));
}

}
