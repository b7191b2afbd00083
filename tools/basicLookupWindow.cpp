/*
 * Fills a lookup window with a server's address, host name and trace time only.
 */
#include "tools/basicLookupWindow.h"

#include <QLabel>

BasicLookupWindow::BasicLookupWindow(QWidget* parent)
    : LookupWindow(QLatin1String(Key), {"hostname", "Unknown", "Unknown"}, parent)
{ }

// No balance or file count is set here.
void BasicLookupWindow::fillValues(const ServerRecord& server)
{
    addressValue->setText(server.address);
    hostNameValue->setText(server.hostName);
    traceTimeValue->setText(QString::number(server.traceSeconds));
}
