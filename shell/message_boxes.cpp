#include "message_boxes.h"

#include "screen_centre.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace tumblekast {

namespace {

// A box stands in the middle of the screen, as the About dialog does, and not
// over the window it belongs to, where the toolkit would put it.
class ScreenCentredBox final : public QMessageBox {
public:
    ScreenCentredBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons, QWidget* owner)
        : QMessageBox(icon, caption, text, buttons, owner)
    {
    }

protected:
    // The box knows its size only once it is about to show.
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }
};

}

// Being application-modal the boxes keep the game window from taking any
// input while they are open. They belong to the game window while it is on
// the screen, so that a desktop that places windows itself can tell them
// from windows of their own.
QWidget* DesktopMessageBoxes::shownOwner() const
{
    return m_owner && m_owner->isVisible() ? m_owner.data() : nullptr;
}

void DesktopMessageBoxes::information(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text, QMessageBox::Ok, shownOwner());
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool DesktopMessageBoxes::confirm(const QString& text)
{
    ScreenCentredBox box(QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"), text, QMessageBox::NoButton, shownOwner());
    QPushButton* yes = box.addButton(QCoreApplication::translate("MessageBoxes", "&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("MessageBoxes", "&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // The close box presses the escape button, so it answers No as well.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void DesktopMessageBoxes::error(const QString& caption, const QString& text)
{
    ScreenCentredBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok, shownOwner());
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}
