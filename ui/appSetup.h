#pragma once
// What the game, the screenshot tool and the tests all set up after creating the application.

#include <QCoreApplication>
#include <QFont>
#include <QString>

#include <malloc.h>

// The names the settings store and the user's data folder are kept under.
inline void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("Zerolith"));
    QCoreApplication::setOrganizationName(QStringLiteral("Telvora"));
}

inline void setupApplication()
{
    // Blocks of 128 KiB and more (pictures, the soundfont while a piece is rendered) always come
    // from the system and go back to it when freed: glibc would otherwise raise this threshold at
    // the first such free and keep later large blocks in heaps that never shrink.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    QFont::insertSubstitution(QStringLiteral("Verdana"), QStringLiteral("DejaVu Sans"));
    QFont::insertSubstitution(QStringLiteral("System"), QStringLiteral("DejaVu Sans Mono"));
}
