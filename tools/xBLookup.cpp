/*
 * The basic lookup: it writes only the address, host name and trace time.
 */
#include "tools/xBLookup.h"

#include <QLabel>

xBLookup::xBLookup(QWidget* parent)
    : LookupWindow(QStringLiteral("xBLookup"), {"hostname", "Unknown", "Unknown"}, parent)
{
}

// The money and file labels are never written here.
void xBLookup::fillValues(const ServerRecord& server)
{
    lIPAddress->setText(server.ip);
    lHostname->setText(server.hostname);
    lTracetime->setText(QString::number(server.tracetime));
}
