#pragma once
// Builders of the game's records for tests.

#include "core/GameState.h"

// A cracked or generated server: address, host, password, balance, up to two files and its trace.
inline ServerRecord makeServer(const QString& address, const QString& host, const QString& password, qint32 balance,
                               qint32 fileCount = 0, qint32 traceSeconds = 30)
{
    ServerRecord server;
    server.address = address;
    server.hostName = host;
    server.password = password;
    server.balance = balance;
    server.fileCount = fileCount;
    if (fileCount > 0)
        server.firstFile = QStringLiteral("payroll.txt");
    if (fileCount > 1)
        server.secondFile = QStringLiteral("memo.txt");
    server.traceSeconds = traceSeconds;
    return server;
}

// A target whose trace runs the given seconds.
inline ServerRecord serverWithTrace(int seconds)
{
    ServerRecord server;
    server.address = QStringLiteral("10.1.2.3");
    server.traceSeconds = seconds;
    return server;
}
