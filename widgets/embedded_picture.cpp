#include "embedded_picture.h"

#include <QString>

namespace tumblekast {

QImage embeddedPicture(const char* resource)
{
    QImage picture;
    picture.load(QString::fromLatin1(resource), "PNG");
    return picture;
}

}
