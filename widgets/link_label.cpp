#include "link_label.h"

#include "readable_ink.h"

#include <QDesktopServices>
#include <QMouseEvent>
#include <QUrl>

namespace tumblekast {

LinkLabel::LinkLabel(const QString& text, QString target, QWidget* parent)
    : QLabel(text, parent)
    , m_target(std::move(target))
{
    // Underlined, and otherwise the face of the window the label is in.
    QFont underlined;
    underlined.setUnderline(true);
    setFont(underlined);
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, readableOn(colourBehind(*this), Qt::blue));
    setPalette(colours);
    // On a button-face background the text would otherwise take the
    // button-text colour.
    setForegroundRole(QPalette::WindowText);
    setCursor(Qt::PointingHandCursor);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

// When the desktop cannot open the target the click simply has no effect.
void LinkLabel::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        QDesktopServices::openUrl(QUrl(m_target));
    QLabel::mouseReleaseEvent(event);
}

}
