/*
 * Turns one row of a control table into a configured widget. makeControl takes the widget the
 * member asked for, or makes one of the kind's class, and lets setUp apply the kind's text,
 * picture, palette and flags. It then sets the object name, twip geometry, font, mouse options and
 * visibility that all kinds share. runMemberName gives each control of a run its numbered name,
 * and a colour of NoColour leaves the parent's palette role alone.
 */
#include "ui/controlTable.h"

#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace Controls {

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, QRgb colour)
{
    // 0 stands for no colour, so a fully transparent black can never be set through a row.
    if (colour == NoColour)
        return;
    QPalette palette = widget->palette();
    palette.setColor(role, QColor::fromRgba(colour));
    widget->setPalette(palette);
}

void fill(QWidget* widget, QRgb colour)
{
    if (colour == NoColour)
        return;
    setColour(widget, QPalette::Window, colour);
    // Without auto fill, the Window colour set above would not be painted behind a child widget.
    widget->setAutoFillBackground(true);
}

// A new widget of the kind's own class.
QWidget* newWidget(QWidget* parent, Kind kind)
{
    switch (kind) {
    case Kind::Label:
    case Kind::Picture:
        return new QLabel(parent);
    case Kind::PictureButton:
        return new PictureButton(parent);
    case Kind::List:
        return new QListWidget(parent);
    case Kind::TextBox:
        return new QLineEdit(parent);
    case Kind::TextArea:
        return new QPlainTextEdit(parent);
    case Kind::Panel:
        break;
    }
    // Panel, and any kind not listed above, gives a plain QWidget.
    return new QWidget(parent);
}

// widget must be of the kind's class or derive from it, as each case casts it to that class and
// uses the result.
void setUp(QWidget* widget, const ControlSpec& spec)
{
    // A row without text yields an empty string; any text is read as Latin-1.
    const QString text = spec.text ? QString::fromLatin1(spec.text) : QString();
    switch (spec.kind) {
    case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        label->setText(text);
        label->setAlignment(spec.align);
        // Only the PlainText option stops QLabel from treating tags in the text as rich text.
        label->setTextFormat((spec.options & PlainText) ? Qt::PlainText : Qt::AutoText);
        label->setWordWrap(spec.options & WordWrap);
        setColour(label, QPalette::WindowText, spec.fore);
        fill(label, spec.back);
        break;
    }
    case Kind::Picture: {
        auto* picture = qobject_cast<QLabel*>(widget);
        picture->setScaledContents(true);
        if (spec.picture)
            loadPictureInto(picture, QString::fromLatin1(spec.picture));
        break;
    }
    case Kind::PictureButton: {
        auto* button = qobject_cast<PictureButton*>(widget);
        if (spec.options & Scaled)
            button->setScaledContents(true);
        if (spec.options & NoSink)
            button->setSinks(false);
        if (spec.picture)
            button->loadPictures(QString::fromLatin1(spec.picture));
        if (!text.isEmpty())
            button->setCaption(text);
        // An empty alignment keeps the button's own.
        if (spec.align)
            button->setAlignment(spec.align);
        setColour(button, QPalette::WindowText, spec.fore);
        fill(button, spec.back);
        break;
    }
    case Kind::List: {
        auto* list = qobject_cast<QListWidget*>(widget);
        applyDataPalette(list);
        list->setFrameShape(QFrame::NoFrame);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setColour(list, QPalette::Text, spec.fore);
        setColour(list, QPalette::Base, spec.back);
        break;
    }
    case Kind::TextBox: {
        auto* box = qobject_cast<QLineEdit*>(widget);
        box->setText(text);
        box->setFrame(false);
        if (spec.align)
            box->setAlignment(spec.align);
        setColour(box, QPalette::Text, spec.fore);
        setColour(box, QPalette::Base, spec.back);
        break;
    }
    case Kind::TextArea: {
        auto* area = qobject_cast<QPlainTextEdit*>(widget);
        area->setReadOnly(true);
        // Read-only, but selection by mouse and keyboard stays, so the text can still be copied.
        area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        area->setFrameShape(QFrame::NoFrame);
        area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        applyDataPalette(area);
        setColour(area, QPalette::Text, spec.fore);
        setColour(area, QPalette::Base, spec.back);
        if (!text.isEmpty())
            area->setPlainText(text);
        break;
    }
    case Kind::Panel:
        fill(widget, spec.back);
        break;
    }
}

} // namespace

QByteArray runMemberName(const char* name, int number)
{
    QByteArray made(name);
    Q_ASSERT_X(made.contains("%1"), name, "control table: a run's name holds %1 for the number");
    // Every "%1" is replaced: "Pass(%1)" with number 3 gives "Pass(3)"; in a release build a name
    // without it comes back unchanged.
    return made.replace("%1", QByteArray::number(number));
}

QWidget* makeControl(QWidget* parent, const ControlSpec& spec, QWidget* made)
{
    // made is already a child of parent, so parent is used only for a widget made here.
    QWidget* widget = made ? made : newWidget(parent, spec.kind);
    setUp(widget, spec);
    // The design name is the control's object name only: assistive technology hears what the
    // control shows (a text's live text, what a picture or picture button's picture says).
    widget->setObjectName(QLatin1String(spec.name));
    // The row's twip box is converted by twRect and set after the kind's setup, so it is the size
    // the control ends with.
    widget->setGeometry(twRect(spec.left, spec.top, spec.width, spec.height));
    if (spec.font.family) {
        QFont font = designFont(spec.font.family, spec.font.points, spec.font.bold);
        font.setItalic(spec.font.italic);
        widget->setFont(font);
    }
    if (spec.options & MouseTracking)
        widget->setMouseTracking(true);
    if (spec.options & MouseTransparent)
        widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Hidden last, once all its settings are in place; a shown row is left as constructed.
    if (!spec.shown)
        widget->hide();
    return widget;
}

} // namespace Controls
