#pragma once

#include <QApplication>

#include <memory>

namespace tumblekast {

class ReaderKeyChannel;
class ReaderKeyRelay;

// The game's application. Where a screen reader listens for keys it hears
// each key before any part of the program does, and one key at a time.
class AccessibleApplication final : public QApplication {
public:
    AccessibleApplication(int& argc, char** argv);
    ~AccessibleApplication() override;

    // Sends the keys through another line than the desktop's registry.
    void tellKeysThrough(std::unique_ptr<ReaderKeyChannel> channel);

    bool notify(QObject* receiver, QEvent* event) override;

private:
    std::unique_ptr<ReaderKeyRelay> m_keys;
};

}
