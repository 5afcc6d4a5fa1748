#pragma once

#include <QKeyEvent>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>

namespace tumblekast {

// The line to a screen reader's keyboard listeners. A reader hears every key
// before the game does, and may keep one for itself: its own commands.
class ReaderKeyChannel {
public:
    // Whether the reader kept the key. Not answering in time counts as not
    // keeping it, so a stuck reader slows the keys but never swallows them.
    using Answer = std::function<void(bool kept)>;

    virtual ~ReaderKeyChannel() = default;
    virtual bool readerListens() = 0;
    // Answers later, from the event loop or from a pause of the game's.
    virtual void tell(const QKeyEvent& key, Answer answer) = 0;
};

// Holds the keys from the window system while a screen reader listens and
// tells the reader of them one at a time, each once the last is answered.
// Told all at once, as the keys typed during a roll reach the window, they
// would each wait behind the others, and the reader's answers would come
// too late for the toolkit's own patience with a key.
//
// A key the reader leaves is posted to where it was going, so it waits for
// the game like any other input: a roll in progress finishes first, and a
// window that a box has blocked meanwhile drops it, as it drops typed keys.
class ReaderKeyRelay {
public:
    explicit ReaderKeyRelay(std::unique_ptr<ReaderKeyChannel> channel);
    ReaderKeyRelay(const ReaderKeyRelay&) = delete;
    ReaderKeyRelay& operator=(const ReaderKeyRelay&) = delete;

    // Whether it has taken the event from the window system; it then owns a
    // copy, and the event goes no further.
    bool take(QObject* receiver, QEvent* event);

private:
    struct HeldKey {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> key;
    };

    void tellFirst();
    void answered(bool kept);

    std::deque<HeldKey> m_held;
    // Goes first, and its unanswered questions with it.
    std::unique_ptr<ReaderKeyChannel> m_channel;
};

}
