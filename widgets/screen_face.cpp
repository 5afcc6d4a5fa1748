#include "screen_face.h"

#include "window_font.h"

#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace tumblekast {

void ScreenFace::follow(QWidget& window, std::function<void()> faceChanged)
{
    new ScreenFace(window, std::move(faceChanged));
}

ScreenFace::ScreenFace(QWidget& window, std::function<void()> faceChanged)
    : QObject(&window)
    , m_window(window)
    , m_faceChanged(std::move(faceChanged))
{
    window.installEventFilter(this);
    fit();
}

// A window learns its screen for certain only as it is shown; a menu, for
// one, is put on the screen under the place it pops up at just before.
bool ScreenFace::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &m_window && (event->type() == QEvent::ScreenChangeInternal || event->type() == QEvent::Show))
        fit();
    return false;
}

// The desktop changes a screen's ratio by its dots per inch; the geometry
// in logical pixels changes with it.
void ScreenFace::watchScreen()
{
    QScreen* screen = m_window.screen();
    if (screen == m_screen)
        return;
    if (m_screen)
        disconnect(m_screen, nullptr, this, nullptr);
    m_screen = screen;
    if (!screen)
        return;
    connect(screen, &QScreen::logicalDotsPerInchChanged, this, &ScreenFace::fit);
    connect(screen, &QScreen::geometryChanged, this, &ScreenFace::fit);
}

void ScreenFace::fit()
{
    watchScreen();
    const QFont face = windowFont(false, m_window.devicePixelRatioF());
    if (m_window.font() == face && m_window.testAttribute(Qt::WA_SetFont))
        return;
    m_window.setFont(face);
    if (m_faceChanged)
        m_faceChanged();
}

}
