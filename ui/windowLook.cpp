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
    QFont font = label->property(largest).value<QFont>();
    const int room = label->contentsRect().width();
    while (font.pixelSize() > 6 && QFontMetrics(font).horizontalAdvance(text) > room)
        font.setPixelSize(font.pixelSize() - 1);
    label->setFont(font);
    label->setText(text);
}
