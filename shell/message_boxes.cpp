#include "message_boxes.h"

#include "screen_centre.h"
#include "screen_face.h"
#include "window_font.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLayout>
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
        ScreenFace::follow(*this);
        // Text the player may select tells a screen reader of each change
        // through a text interface that the box's label does not have; the
        // reader hears the text with the box's alert all the same.
        setTextInteractionFlags(Qt::NoTextInteraction);
    }

protected:
    // The box knows its size only once it is about to show.
    void showEvent(QShowEvent* event) override
    {
        keepTitleWhole();
        QMessageBox::showEvent(event);
        centreOnScreen(*this);
    }

private:
    // The box makes room for its text and buttons, and for its title only
    // as far as a narrow title bar would: a window manager cuts a title
    // short that does not fit, as a translated one may not. The row of
    // buttons, which spans the box, asks for the room, so the box keeps it
    // whenever it sizes itself anew.
    void keepTitleWhole()
    {
        auto* buttons = findChild<QDialogButtonBox*>();
        const QMargins margins = layout()->contentsMargins();
        const int titleNeeds = textWidth(windowTitleFont(devicePixelRatioF()), windowTitle()) + TitleBarRoom;
        buttons->setMinimumWidth(titleNeeds - margins.left() - margins.right());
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

DesktopMessageBoxes::~DesktopMessageBoxes()
{
    delete m_lastBox;
}

QMessageBox& DesktopMessageBoxes::newBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
    QMessageBox::StandardButtons buttons)
{
    // A box still open under this one (the end of the session can bring
    // one) goes only once its own loop is done.
    if (m_lastBox)
        m_lastBox->deleteLater();
    m_lastBox = new ScreenCentredBox(icon, caption, text, buttons, shownOwner());
    return *m_lastBox;
}

void DesktopMessageBoxes::information(const QString& text)
{
    QMessageBox& box = newBox(QMessageBox::Information, QCoreApplication::translate("MessageBoxes", "Information"), text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    // Orca 48 reads with a box only a text of three words or more; a shorter
    // one, as the end of the game's, it hears with the button in focus. Orca
    // 43 reads with the box any text that labels nothing, and would say it
    // twice: the text labels the button for it, and is said once on both.
    if (text.simplified().split(u' ').size() < 3) {
        QAbstractButton* ok = box.button(QMessageBox::Ok);
        ok->setAccessibleDescription(text);
        if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label")))
            label->setBuddy(ok);
    }
    box.exec();
}

bool DesktopMessageBoxes::confirm(const QString& text)
{
    QMessageBox& box = newBox(QMessageBox::Question, QCoreApplication::translate("MessageBoxes", "Confirm"), text, QMessageBox::NoButton);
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
    QMessageBox& box = newBox(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}
