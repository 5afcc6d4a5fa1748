#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace tumblekast {

class GroupBox;
class LinkLabel;

// The About dialog: the program's name and version, and who made it, each
// with a mail and a web address that open on a click. Escape does nothing
// here; OK, Enter, "O" and the close box close it.
class TAboutForm final : public QDialog {
    Q_OBJECT

public:
    explicit TAboutForm(QWidget* owner = nullptr);

    QLabel* LabelTitle = nullptr;
    QLabel* LabelVersion = nullptr;
    GroupBox* GboxProgramming = nullptr;
    LinkLabel* LabelProgrammingMail = nullptr;
    LinkLabel* LabelProgrammingURL = nullptr;
    GroupBox* GboxGraphics = nullptr;
    LinkLabel* LabelGraphicsMail = nullptr;
    LinkLabel* LabelGraphicsURL = nullptr;
    GroupBox* GboxAlphatesters = nullptr;
    LinkLabel* LabelAlphatester1Mail = nullptr;
    LinkLabel* LabelAlphatester1URL = nullptr;
    LinkLabel* LabelAlphatester2Mail = nullptr;
    LinkLabel* LabelAlphatester2URL = nullptr;
    QPushButton* BtnOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void BtnOKClick();

    void createHeadings();
    void createCredits();
};

}
