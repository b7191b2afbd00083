#pragma once
// What the game, the screenshot tool and the tests all set up after creating the application.

#include <QCoreApplication>
#include <QFont>
#include <QString>

// The names the settings store and the user's data folder are kept under.
inline void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zerolith"));
    QCoreApplication::setOrganizationName(QStringLiteral("Telvora"));
}

inline void setupApplication()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans Mono"));
}
