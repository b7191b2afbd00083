#include "ui/windowDescription.h"

namespace {

std::span<const WindowDescription>& table()
{
    static std::span<const WindowDescription> handed;
    return handed;
}

} // namespace

void setWindowDescriptions(std::span<const WindowDescription> descriptions)
{
    table() = descriptions;
}

std::span<const WindowDescription> windowDescriptions()
{
    return table();
}

const WindowDescription* windowDescription(const QString& name)
{
    for (const WindowDescription& row : table()) {
        if (name == QLatin1String(row.name))
            return &row;
    }
    return nullptr;
}
