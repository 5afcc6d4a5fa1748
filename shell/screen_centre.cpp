/*
 * Centres a dialog on its owner's screen, or on the primary screen, adding the owner's frame to
 * the dialog's size so the outer window is centred.
 */
#include "screen_centre.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace tumblekast {

void centreOnScreen(QWidget& dialog)
{
    const QWidget* owner = dialog.parentWidget();
    const QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    QSize outer = dialog.size();
    if (owner)
        outer += owner->frameGeometry().size() - owner->size();
    dialog.move(screen->geometry().center() - QPoint(outer.width() / 2, outer.height() / 2));
}

}
