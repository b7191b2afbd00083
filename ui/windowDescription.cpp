/*
 * Keeps the window table handed over at start-up as a span in a function-local static and finds
 * rows by a linear scan comparing each row's key with the name. applyWindowDescription names a
 * window, titles it and fixes its size from its row.
 */
#include "ui/windowDescription.h"

#include "ui/twips.h"

#include <QWidget>

namespace {

std::span<const WindowDescription>& table()
{
    // A span is only a view, so the rows are not copied and the handed table must outlive every
    // lookup.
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
        if (name == QLatin1String(row.key))
            return &row;
    }
    return nullptr;
}

void applyWindowDescription(QWidget* window, const char* name)
{
    const WindowDescription* description = windowDescription(QLatin1String(name));
    Q_ASSERT_X(description, name, "window built before its description was handed over");
    // The object name is set before the missing-row check, so even a window without a row gets its
    // name.
    window->setObjectName(QLatin1String(name));
    if (!description)
        return;
    // An empty title leaves the widget's title as it was.
    if (*description->title)
        window->setWindowTitle(QString::fromLatin1(description->title));
    // The design size is in twips, rounded to pixels, so the default 3765 by 3465 becomes 251 by
    // 231.
    window->setFixedSize(tw(description->width), tw(description->height));
}
