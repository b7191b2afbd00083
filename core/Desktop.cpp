#include "core/Desktop.h"

namespace {
Desktop silentDesktop;
Desktop* current = &silentDesktop;
} // namespace

Desktop& desktop()
{
    return *current;
}

void setDesktop(Desktop* d)
{
    current = d ? d : &silentDesktop;
}
