#include "accessible_application.h"

#include "atspi_key_channel.h"
#include "reader_keys.h"

namespace tumblekast {

// Making and ending the relay's line sends events, which pass through
// notify(); meanwhile there is no relay to take keys.
AccessibleApplication::AccessibleApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    m_keys = std::make_unique<ReaderKeyRelay>(std::make_unique<AtspiKeyChannel>());
}

AccessibleApplication::~AccessibleApplication()
{
    m_keys.reset();
}

void AccessibleApplication::tellKeysThrough(std::unique_ptr<ReaderKeyChannel> channel)
{
    m_keys = std::make_unique<ReaderKeyRelay>(std::move(channel));
}

// Qt's own bridge hears keys through an event filter, which the keys reach
// only after this; the keys it would hear are taken here first, so readers
// are told of each key once.
bool AccessibleApplication::notify(QObject* receiver, QEvent* event)
{
    return (m_keys && m_keys->take(receiver, event)) || QApplication::notify(receiver, event);
}

}
