/*
 * Turns off Qt's X11 shared-memory frame uploads unless the environment already chooses.
 */
#include "frame_upload.h"

#include <QByteArray>
#include <QtGlobal>

namespace tumblekast {

void sendFramesWithoutWaiting()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", QByteArrayLiteral("1"));
}

}
