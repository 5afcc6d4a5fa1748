#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <memory>

namespace tumblekast::test {

// A PulseAudio server of the caller's own whose only output is a null sink:
// it lives in a temporary folder, touches no other PulseAudio and ends with
// this object. It may be stopped, as a hung server or a wedged Bluetooth
// device leaves a desktop's.
class PulseAudioServer {
public:
    // Nothing when pulseaudio is not installed or did not start.
    static std::unique_ptr<PulseAudioServer> start();
    ~PulseAudioServer();
    PulseAudioServer(const PulseAudioServer&) = delete;
    PulseAudioServer& operator=(const PulseAudioServer&) = delete;

    // `environment` with a program's SDL audio sent to this server.
    QProcessEnvironment forSdl(QProcessEnvironment environment) const;
    // Stops the server (SIGSTOP): it takes connections and answers nothing.
    void stop();

private:
    PulseAudioServer() = default;
    bool started();

    QTemporaryDir m_folder;
    QProcess m_server;
};

}
