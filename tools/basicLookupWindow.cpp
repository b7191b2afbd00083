#include "tools/basicLookupWindow.h"

#include <QLabel>

BasicLookupWindow::BasicLookupWindow(QWidget* parent)
    : LookupWindow(QLatin1String(Key), {"hostname", "Unknown", "Unknown"}, parent)
{
}

void BasicLookupWindow::fillValues(const ServerRecord& server)
{
    lIPAddress->setText(server.ip);
    lHostname->setText(server.hostname);
    lTracetime->setText(QString::number(server.tracetime));
}
