/*
 * Keeps the installed desktop behind a pointer that starts at a default Desktop whose calls all do
 * nothing, and falls back to it. The base class hands out one lasting silent view per window kind.
 */
#include "core/Desktop.h"

#include <QDebug>

namespace {
Desktop silentDesktop;
Desktop* current = &silentDesktop;
} // namespace

MainMenuView& Desktop::mainMenu()
{
    static MainMenuView silent;
    return silent;
}

ControlCenterView& Desktop::controlCenter()
{
    static ControlCenterView silent;
    return silent;
}

TraceDisplayView& Desktop::traceDisplay()
{
    static TraceDisplayView silent;
    return silent;
}

ServerFilesView& Desktop::serverFiles()
{
    static ServerFilesView silent;
    return silent;
}

Desktop& desktop()
{
    return *current;
}

void setDesktop(Desktop* d)
{
    // nullptr restores the silent desktop, so desktop() never dereferences a null pointer.
    current = d ? d : &silentDesktop;
}

void windowNotBuiltYet(const char* window, const QString& request)
{
    qWarning("Window %s is not built yet; request \"%s\" ignored", window, qPrintable(request));
}
