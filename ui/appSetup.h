#pragma once
// What the game, the screenshot tool and the tests all set up after creating the application.

#include <QFont>
#include <QString>

inline void setupApplication()
{
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans Mono"));
}
