#pragma once
// Builders of the game's records for tests.

#include "core/GameState.h"

// A cracked or generated server: address, host, password, money, up to two files and its trace.
inline ServerRecord makeServer(const QString& ip, const QString& host, const QString& password, qint32 money,
                               qint32 filecount = 0, qint32 tracetime = 30)
{
    ServerRecord server;
    server.ip = ip;
    server.hostname = host;
    server.password = password;
    server.money = money;
    server.filecount = filecount;
    if (filecount > 0)
        server.file1 = QStringLiteral("payroll.txt");
    if (filecount > 1)
        server.file2 = QStringLiteral("memo.txt");
    server.tracetime = tracetime;
    return server;
}

// A target whose trace runs the given seconds.
inline ServerRecord serverWithTrace(int seconds)
{
    ServerRecord server;
    server.ip = QStringLiteral("10.1.2.3");
    server.tracetime = seconds;
    return server;
}
