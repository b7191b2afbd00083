#include "ui/windowLook.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QWidget>

void setBlackLook(QWidget* window, bool whiteText)
{
    QPalette palette = window->palette();
    palette.setColor(QPalette::Window, Qt::black);
    if (whiteText)
        palette.setColor(QPalette::WindowText, Qt::white);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

namespace {

// The window's frame (its own rectangle where it has none) in the middle of the screen: a move
// places the frame's top-left corner.
void placeCentred(QWidget* window)
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        window->move(screen->geometry().center() - QRect(QPoint(), window->frameGeometry().size()).center());
}

// Centres the window once more when the window manager has framed it (its frame is known only
// then), and from then on leaves it where the player puts it.
class CentreWhenFramed : public QObject {
    Q_OBJECT
public:
    explicit CentreWhenFramed(QWidget* window)
        : QObject(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::Move && type != QEvent::Show && type != QEvent::Resize)
            return false;
        auto* window = static_cast<QWidget*>(watched);
        if (window->isVisible() && window->frameGeometry() != window->geometry()) {
            window->removeEventFilter(this);
            placeCentred(window);
            deleteLater();
        }
        return false;
    }
};

} // namespace

#include "windowLook.moc"

void centreOnScreen(QWidget* window)
{
    placeCentred(window);
    if (!window->isVisible() && !window->findChild<CentreWhenFramed*>(QString(), Qt::FindDirectChildrenOnly))
        new CentreWhenFramed(window);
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
