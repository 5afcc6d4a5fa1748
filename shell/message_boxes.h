#pragma once

#include <QMessageBox>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace tumblekast {

// The game's modal message boxes. The window is handed one of these, so that
// tests can answer the boxes without a dialog ever waiting for a click.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // "Information" with one "OK", which both Enter and Escape press.
    virtual void information(const QString& text) = 0;
    // "Confirm" with "&Yes" (Enter) and "&No" (Escape). True only for Yes:
    // closing the box without an answer keeps the question open, like No.
    virtual bool confirm(const QString& text) = 0;
    // An error icon and one "OK".
    virtual void error(const QString& caption, const QString& text) = 0;
};

// What a box's title bar needs beside its title, in logical pixels. Window
// managers centre the title between the window's icon on one side and its
// three buttons on the other, so it has twice the wider side to spare
// (about 50 pixels under openbox), and they draw it in a bold face of their
// own, about a third wider than the game's title face. A box is never so
// narrow that its title, measured in the game's title face, and this do not
// fit.
constexpr int TitleBarRoom = 130;

// The boxes as the desktop shows them, centred on the screen.
class DesktopMessageBoxes final : public MessageBoxes {
public:
    ~DesktopMessageBoxes() override;

    // The window the boxes belong to while it is on the screen.
    void setOwner(QWidget* owner) { m_owner = owner; }

    void information(const QString& text) override;
    bool confirm(const QString& text) override;
    void error(const QString& caption, const QString& text) override;

private:
    QWidget* shownOwner() const;
    QMessageBox& newBox(QMessageBox::Icon icon, const QString& caption, const QString& text,
        QMessageBox::StandardButtons buttons);

    QPointer<QWidget> m_owner;
    // The box last shown stays, hidden, until the next one is made: keys that
    // reach it late still find their way to the window through its input gate.
    QPointer<QMessageBox> m_lastBox;
};

}
