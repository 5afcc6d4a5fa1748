#include "access_key_text.h"

#include <QFontMetrics>
#include <QPainter>

namespace tumblekast {

namespace {

struct AccessKey {
    QString plain; // the text as shown, without the "&" marks
    qsizetype letter = -1; // the underlined letter's place in it, if any
};

// "&&" stands for a plain "&"; a single "&" marks the next letter.
AccessKey accessKey(const QString& text)
{
    AccessKey key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != u'&' && key.letter < 0)
                key.letter = key.plain.size();
        }
        key.plain += text[i];
    }
    return key;
}

}

QString withoutAccessKeyMarks(const QString& text)
{
    return accessKey(text).plain;
}

int withoutUnderline(int flags)
{
    return flags & Qt::TextShowMnemonic ? (flags & ~Qt::TextShowMnemonic) | Qt::TextHideMnemonic : flags;
}

void drawAccessKeyUnderline(QPainter& painter, const QRect& rect, int flags, const QString& text, const QColor& colour)
{
    if (!(flags & Qt::TextShowMnemonic) || (flags & Qt::TextHideMnemonic))
        return;
    const AccessKey key = accessKey(text);
    if (key.letter < 0)
        return;
    const QFontMetrics metrics = painter.fontMetrics();
    const QRect laidOut = painter.boundingRect(rect, withoutUnderline(flags), text);
    // Under the letter's ink, not its advance, which takes in the spaces
    // beside it.
    const QRect ink = metrics.boundingRect(key.plain[key.letter]);
    const int left = laidOut.left() + metrics.horizontalAdvance(key.plain.left(key.letter)) + ink.left();
    const int baseline = laidOut.top() + metrics.ascent();
    painter.fillRect(QRect(left, baseline + metrics.underlinePos(), ink.width(), 1), colour);
}

}
