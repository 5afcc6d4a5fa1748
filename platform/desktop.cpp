#include "desktop.h"

#include <QGuiApplication>
#include <QScreen>

namespace tumblekast {

// Every flavour of the Wayland platform plugin is named "wayland" first.
bool SystemDesktop::reportsWindowPositions() const
{
    return !QGuiApplication::platformName().startsWith(u"wayland");
}

QList<QRect> SystemDesktop::availableAreas() const
{
    QList<QRect> areas;
    for (const QScreen* screen : QGuiApplication::screens())
        areas << screen->availableGeometry();
    return areas;
}

}
