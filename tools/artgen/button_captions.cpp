/*
 * Loads the sort and invert captions from a Qt Linguist catalogue. readCaptions checks the root
 * element, gathers every source and translation pair in one pass, and then looks them up with the
 * English captions as keys. Any failure sets fault and returns nothing rather than a partial
 * result.
 */
#include "button_captions.h"

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

namespace artgen {

ButtonCaptions englishCaptions()
{
    // These English texts are also the keys looked up in a catalogue, so they must match its
    // source entries exactly.
    return { QString(), QStringLiteral("Sort dice"), QStringLiteral("Invert selection") };
}

namespace {

// Every source text of the catalogue with its translation.
QHash<QString, QString> translations(QXmlStreamReader& xml)
{
    QHash<QString, QString> found;
    // A translation pairs with the last source read before it; a repeated source keeps its last
    // translation.
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText();
        else if (xml.name() == QLatin1String("translation"))
            found.insert(source, xml.readElementText());
    }
    return found;
}

}

std::optional<ButtonCaptions> readCaptions(const QString& catalogue, QString& fault)
{
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly)) {
        fault = QStringLiteral("cannot read %1").arg(catalogue);
        return std::nullopt;
    }
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("TS")) {
        fault = QStringLiteral("%1 is no Qt Linguist catalogue").arg(catalogue);
        return std::nullopt;
    }
    const QString language = xml.attributes().value(QLatin1String("language")).toString();
    const QHash<QString, QString> translated = translations(xml);
    const ButtonCaptions english = englishCaptions();
    // QHash::value gives an empty string for a missing key, which the check below turns into a
    // fault.
    const ButtonCaptions captions { language, translated.value(english.sort), translated.value(english.invert) };
    if (xml.hasError() || language.isEmpty() || captions.sort.isEmpty() || captions.invert.isEmpty()) {
        fault = QStringLiteral("%1 gives no language or no caption of the sort and invert pictures").arg(catalogue);
        return std::nullopt;
    }
    return captions;
}

}
