#include "ui/windowLook.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QWidget>
#include <QWindow>

void setBlackLook(QWidget* window, bool whiteText)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    if (whiteText)
        palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void centreOnScreen(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - window->rect().center());
}

void keepAboveOwner(QWidget* window)
{
    QWidget* owner = nullptr;
    for (const char* name : {"aControl", "aMenu"}) {
        for (QWidget* candidate : QApplication::topLevelWidgets()) {
            if (candidate != window && candidate->isVisible() && candidate->objectName() == QLatin1String(name)) {
                owner = candidate;
                break;
            }
        }
        if (owner)
            break;
    }
    if (!owner)
        return;
    window->winId();
    owner->winId();
    if (window->windowHandle() && owner->windowHandle())
        window->windowHandle()->setTransientParent(owner->windowHandle());
}

void setFittedText(QLabel* label, const QString& text)
{
    static const char* const largest = "zlLargestFont";
    if (!label->property(largest).isValid())
        label->setProperty(largest, label->font());
    label->setFont(fittedFont(label->property(largest).value<QFont>(), text, label->contentsRect().width()));
    label->setText(text);
}

QFont fittedFont(QFont font, const QString& text, int width)
{
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
