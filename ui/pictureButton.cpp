/*
 * A label that works as a push button. Left-button press and release send pressed, released and
 * clicked, and the label moves off its remembered rest position while the button is held. Entering
 * or leaving the label swaps the normal and highlighted pixmaps. An accessibility interface,
 * registered once through a factory, reports the label as a button, derives a name when none is
 * set and maps its press action to click(). rememberRestPosition has to run before any press,
 * because a release always moves the label back to m_rest.
 */
#include "ui/pictureButton.h"

#include "ui/pictures.h"
#include "ui/twips.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Converted by tw and added to both coordinates of the rest position on each press.
constexpr int PressedShiftTwips = 20;

// The button as assistive technology sees it: a push button with its name and a press action.
class AccessiblePictureButton : public QAccessibleWidget {
public:
    explicit AccessiblePictureButton(PictureButton* button)
        : QAccessibleWidget(button, QAccessible::Button)
    { }

    QString text(QAccessible::Text kind) const override
    {
        QString said = QAccessibleWidget::text(kind);
        // Only an empty Name is derived; a name already set, for instance by loadPictures, wins
        // over the caption and the text.
        if (kind != QAccessible::Name || !said.isEmpty())
            return said;
        // The text it shows now, without the markup of a rich-text caption, else the caption drawn
        // into its picture; without the brackets and arrows around a caption ("[ REFRESH ]").
        auto* button = static_cast<PictureButton*>(widget());
        said = button->text();
        if (button->textFormat() == Qt::RichText
            || (button->textFormat() == Qt::AutoText && Qt::mightBeRichText(said))) {
            QTextDocument document;
            document.setHtml(said);
            said = document.toPlainText();
        }
        // A label showing a pixmap has no text, so the stored caption stands in for it.
        if (said.isEmpty() && !button->pixmap().isNull())
            said = button->caption();
        // Trims leading spaces and '[', and trailing spaces, ']' and '>': "[ REFRESH ]" gives
        // "REFRESH", and "NEXT >>" gives "NEXT".
        static const QRegularExpression decoration(QStringLiteral(R"(^[\s\[]+|[\s\]>]+$)"));
        return said.remove(decoration);
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString& action) override
    {
        if (action == pressAction() && widget()->isEnabled())
            static_cast<PictureButton*>(widget())->click();
        else
            QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* accessiblePictureButton(const QString& className, QObject* object)
{
    if (className == QLatin1String("PictureButton"))
        return new AccessiblePictureButton(static_cast<PictureButton*>(object));
    return nullptr;
}

} // namespace

PictureButton::PictureButton(QWidget* parent)
    : QLabel(parent)
{
    // The static initialiser runs once per process, so the factory is installed only when the
    // first button is built.
    static const bool accessible = (QAccessible::installFactory(&accessiblePictureButton), true);
    Q_UNUSED(accessible);
    setMouseTracking(true);
}

void PictureButton::loadPictures(const QString& normal, const QString& highlighted)
{
    // An empty highlighted name passes a null pixmap, which setPictures ignores, so any earlier
    // highlighted picture is kept.
    setPictures(loadPicture(normal, this), highlighted.isEmpty() ? QPixmap() : loadPicture(highlighted, this));
    if (const QString says = pictureSays(normal); !says.isEmpty())
        setAccessibleName(says);
}

void PictureButton::setPictures(const QPixmap& normal, const QPixmap& highlighted)
{
    if (!normal.isNull())
        m_normal = normal;
    if (!highlighted.isNull())
        m_highlightedPicture = highlighted;
    setHighlighted(m_highlighted);
    // This overload finds only pictures loaded through loadSharedPicture; any other picture leaves
    // the name as it was.
    if (const QString says = pictureSays(normal); !says.isEmpty())
        setAccessibleName(says);
}

void PictureButton::setCaption(const QString& caption)
{
    m_caption = caption;
    // A later setPixmap replaces the visible text, but caption() still holds the words for the
    // accessible name.
    setText(caption);
}

void PictureButton::click()
{
    emit pressed();
    emit released();
    emit clicked();
}

void PictureButton::setHighlighted(bool on)
{
    m_highlighted = on;
    const QPixmap& picture = (on && !m_highlightedPicture.isNull()) ? m_highlightedPicture : m_normal;
    if (!picture.isNull())
        setPixmap(picture);
}

void PictureButton::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_down = true;
    if (m_sinks)
        move(m_rest + QPoint(tw(PressedShiftTwips), tw(PressedShiftTwips)));
    emit pressed();
}

void PictureButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !m_down)
        return;
    m_down = false;
    move(m_rest);
    emit released();
    // Qt sends the release to the widget that took the press even after the pointer has left it.
    // Dragging off and letting go therefore gives pressed and released but no clicked.
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

void PictureButton::mouseMoveEvent(QMouseEvent* event)
{
    emit hovered();
    QLabel::mouseMoveEvent(event);
}

void PictureButton::enterEvent(QEnterEvent* event)
{
    if (m_autoHover)
        setHighlighted(true);
    QLabel::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event)
{
    if (m_autoHover)
        setHighlighted(false);
    QLabel::leaveEvent(event);
}
