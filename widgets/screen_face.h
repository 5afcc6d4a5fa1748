#pragma once

#include <QObject>
#include <QPointer>

#include <functional>

class QScreen;
class QWidget;

namespace tumblekast {

// Keeps a window in the face made for the ratio of the screen it stands on
// (see windowFont): when it opens, when it moves to a screen of another
// ratio and when its screen's ratio changes under it. Its controls take the
// face from it, and lay themselves out and draw anew. `faceChanged` runs
// after each change, for a layout that depends on the face.
//
// The follower belongs to the window and goes with it.
class ScreenFace final : public QObject {
    Q_OBJECT

public:
    static void follow(QWidget& window, std::function<void()> faceChanged = {});

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ScreenFace(QWidget& window, std::function<void()> faceChanged);

    void watchScreen();
    void fit();

    QWidget& m_window;
    std::function<void()> m_faceChanged;
    QPointer<QScreen> m_screen;
};

}
