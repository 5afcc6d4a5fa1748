/*
 * Builds the fixed-size About dialog by hand at pixel positions: a title and version heading,
 * three group boxes holding a mail link and a web link for each entry of Credits, and an OK
 * button. The constructor creates the headings, then the boxes and the button, then the links
 * inside the boxes. The boxes must exist by then, because every link is parented to one of them.
 * Key presses are filtered so that Escape is swallowed and the OK button's access letter clicks
 * it; OK itself closes the dialog.
 */
#include "about_dialog.h"

#include "group_box.h"
#include "keyboard.h"
#include "link_label.h"
#include "screen_centre.h"
#include "screen_face.h"
#include "version.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include <array>

namespace tumblekast {

namespace {

struct Credit {
    const char* name;
    const char* mail;
    const char* web;
};

// Who made the game, by their part in it: the first two are credited for
// programming and for graphics, the other two as alpha-testers. Each text
// must fit the 177 pixels of its label.
constexpr std::array<Credit, 4> Credits { {
    { "Coders", "dev@tumblekast.example", "https://tumblekast.example/" },
    { "Artists", "art@tumblekast.example", "https://art.tumblekast.example/" },
    { "Testers", "qa@tumblekast.example", "https://qa.tumblekast.example/" },
    { "Players", "fun@tumblekast.example", "https://play.tumblekast.example/" },
} };

// Fixed client size; the title and version labels are 393 wide, 8 pixels in from each side of 409.
constexpr QSize ClientSize { 409, 241 };
constexpr QSize LinkSize { 177, 13 };
// Also serves as the title font's pixel size, within the title label's 36 pixels of height.
constexpr int TitleHeight = 32;

LinkLabel* createMailLabel(const Credit& credit, int top, GroupBox* box)
{
    const QString mail = QString::fromLatin1(credit.mail);
    // Shows "name <address>" but opens only the bare address behind "mailto:".
    auto* label = new LinkLabel(QStringLiteral("%1 <%2>").arg(QLatin1String(credit.name), mail), QStringLiteral("mailto:") + mail, box);
    label->setGeometry(QRect({ 8, top }, LinkSize));
    return label;
}

LinkLabel* createWebLabel(const Credit& credit, int top, GroupBox* box)
{
    const QString web = QString::fromLatin1(credit.web);
    // The address serves as both the text and the target.
    auto* label = new LinkLabel(web, web, box);
    label->setGeometry(QRect({ 8, top }, LinkSize));
    return label;
}

GroupBox* createGroupBox(const char* name, const QString& caption, const QRect& geometry, QWidget* parent)
{
    auto* box = new GroupBox(caption, parent);
    box->setObjectName(QLatin1String(name));
    box->setGeometry(geometry);
    return box;
}

QFont titleFont()
{
    QFont font;
    font.setFamilies({ QStringLiteral("Arial"), QStringLiteral("Liberation Sans") });
    font.setStyleHint(QFont::SansSerif);
    // Set in pixels, not points, so the title fits its label whatever the screen's dots per inch.
    font.setPixelSize(TitleHeight);
    return font;
}

}

TAboutForm::TAboutForm(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("AboutForm"));
    setWindowTitle(tr("About"));
    // Without an owner the dialog keeps the application's default icon.
    if (owner)
        setWindowIcon(owner->windowIcon());
    ScreenFace::follow(*this);
    setBackgroundRole(QPalette::Button);
    // A window fills itself with the window colour unless told otherwise.
    setAutoFillBackground(true);
    setFixedSize(ClientSize);

    createHeadings();
    // Created in the order the focus would visit them; only OK takes it.
    GboxProgramming = createGroupBox("GboxProgramming", tr(" Design, Programming and Sound "), { 8, 72, 193, 57 }, this);
    GboxGraphics = createGroupBox("GboxGraphics", tr(" Graphics "), { 8, 136, 193, 57 }, this);
    BtnOK = new QPushButton(tr("&OK"), this);
    BtnOK->setObjectName(QStringLiteral("BtnOK"));
    // Centred: 168 + 73/2 = 204.5, half of the 409-pixel width.
    BtnOK->setGeometry(168, 208, 73, 25);
    connect(BtnOK, &QPushButton::clicked, this, &TAboutForm::BtnOKClick);
    GboxAlphatesters = createGroupBox("GboxAlphatesters", tr(" Alpha-testers "), { 208, 72, 193, 121 }, this);
    createCredits();
    BtnOK->setFocus();
    // Each opening shows the dialog in the middle of the screen.
    centreOnScreen(*this);
}

void TAboutForm::createHeadings()
{
    LabelTitle = new QLabel(QLatin1String(ApplicationName), this);
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelTitle->setGeometry(8, 8, 393, 36);
    LabelTitle->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelTitle->setFont(titleFont());

    LabelVersion = new QLabel(tr("Version %1").arg(QLatin1String(ApplicationVersion)), this);
    LabelVersion->setObjectName(QStringLiteral("LabelVersion"));
    LabelVersion->setGeometry(8, 40, 393, 13);
    LabelVersion->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void TAboutForm::createCredits()
{
    // Each link is 13 high at tops 16 and 32, so it ends by 45 within a 57-high box; the second
    // tester's pair repeats this 48 pixels lower.
    LabelProgrammingMail = createMailLabel(Credits[0], 16, GboxProgramming);
    LabelProgrammingURL = createWebLabel(Credits[0], 32, GboxProgramming);
    LabelGraphicsMail = createMailLabel(Credits[1], 16, GboxGraphics);
    LabelGraphicsURL = createWebLabel(Credits[1], 32, GboxGraphics);
    LabelAlphatester1Mail = createMailLabel(Credits[2], 16, GboxAlphatesters);
    LabelAlphatester1URL = createWebLabel(Credits[2], 32, GboxAlphatesters);
    LabelAlphatester2Mail = createMailLabel(Credits[3], 64, GboxAlphatesters);
    LabelAlphatester2URL = createWebLabel(Credits[3], 80, GboxAlphatesters);
}

// Escape does nothing, as the dialog has no cancel button; the plain letter
// "O" presses OK as Alt+O does.
void TAboutForm::keyPressEvent(QKeyEvent* event)
{
    // Returning before QDialog's handler keeps Escape from rejecting the dialog.
    if (event->key() == Qt::Key_Escape)
        return;
    if (pressAccessKey(*BtnOK, *event))
        return;
    QDialog::keyPressEvent(event);
}

void TAboutForm::BtnOKClick()
{
    close();
}

}
