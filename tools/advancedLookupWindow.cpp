/*
 * Fills a lookup window with every field of a server, including its money and file count.
 */
#include "tools/advancedLookupWindow.h"

#include <QLabel>

AdvancedLookupWindow::AdvancedLookupWindow(QWidget* parent)
    : LookupWindow(QLatin1String(Key), {"Hostname:", "Money:", "Files:"}, parent)
{ }

// Numbers are shown as plain integers, with no currency sign.
void AdvancedLookupWindow::fillValues(const ServerRecord& server)
{
    addressValue->setText(server.address);
    hostNameValue->setText(server.hostName);
    balanceValue->setText(QString::number(server.balance));
    traceTimeValue->setText(QString::number(server.traceSeconds));
    fileCountValue->setText(QString::number(server.fileCount));
}
