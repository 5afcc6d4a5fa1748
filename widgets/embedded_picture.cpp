#include "embedded_picture.h"

#include <QFile>
#include <QImageReader>
#include <QString>

namespace tumblekast {

QImage embeddedPicture(const char* resource)
{
    // A picture that is not there is the caller's to name; the reader would
    // only complain of a file it cannot seek in.
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&file, "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}
