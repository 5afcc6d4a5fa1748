#include "message_boxes.h"

#include <QMessageBox>
#include <QPushButton>

namespace tumblekast {

// The boxes have no parent window: that way the toolkit centres them on the
// screen, and being application-modal they still keep the game window from
// taking any input while they are open.

void DesktopMessageBoxes::information(const QString& text)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("Information"), text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

bool DesktopMessageBoxes::confirm(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Confirm"), text);
    QPushButton* yes = box.addButton(QStringLiteral("&Yes"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("&No"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    // The close box presses the escape button, so it answers No as well.
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

void DesktopMessageBoxes::error(const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
}

}
