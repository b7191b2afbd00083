#include "tools/advancedLookupWindow.h"

#include <QLabel>

AdvancedLookupWindow::AdvancedLookupWindow(QWidget* parent)
    : LookupWindow(QLatin1String(Key), {"Hostname:", "Money:", "Files:"}, parent)
{
}

void AdvancedLookupWindow::fillValues(const ServerRecord& server)
{
    lIPAddress->setText(server.ip);
    lHostname->setText(server.hostname);
    lMoney->setText(QString::number(server.money));
    lTracetime->setText(QString::number(server.tracetime));
    lFilecount->setText(QString::number(server.filecount));
}
