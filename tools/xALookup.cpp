/*
 * The advanced lookup window: it fills every value label for the looked-up server.
 */
#include "tools/xALookup.h"

#include <QLabel>

xALookup::xALookup(QWidget* parent)
    : LookupWindow(QStringLiteral("xALookup"), {"Hostname:", "Money:", "Files:"}, parent)
{
}

// All five labels are written, money and file count included.
void xALookup::fillValues(const ServerRecord& server)
{
    lIPAddress->setText(server.ip);
    lHostname->setText(server.hostname);
    lMoney->setText(QString::number(server.money));
    lTracetime->setText(QString::number(server.tracetime));
    lFilecount->setText(QString::number(server.filecount));
}
