#include "embedded_picture.h"

#include <QImageReader>
#include <QString>

namespace tumblekast {

QImage embeddedPicture(const char* resource)
{
    QImageReader reader(QString::fromLatin1(resource), "PNG");
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

}
