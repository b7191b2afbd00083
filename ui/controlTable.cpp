#include "ui/controlTable.h"

#include "ui/palette.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace Controls {

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, QRgb colour)
{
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
    widget->setAutoFillBackground(true);
}

QWidget* makeWidget(QWidget* parent, const ControlSpec& spec)
{
    const QString text = spec.text ? QString::fromLatin1(spec.text) : QString();
    switch (spec.kind) {
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setAlignment(spec.align);
        label->setTextFormat((spec.options & PlainText) ? Qt::PlainText : Qt::AutoText);
        setColour(label, QPalette::WindowText, spec.fore);
        fill(label, spec.back);
        return label;
    }
    case Kind::Picture: {
        auto* picture = new QLabel(parent);
        picture->setScaledContents(true);
        if (spec.picture)
            loadPictureInto(picture, QString::fromLatin1(spec.picture));
        return picture;
    }
    case Kind::PictureButton: {
        auto* button = new PictureButton(parent);
        if (spec.options & Scaled)
            button->setScaledContents(true);
        if (spec.options & NoSink)
            button->setSinks(false);
        if (spec.picture)
            button->loadPictures(QString::fromLatin1(spec.picture));
        if (!text.isEmpty())
            button->setText(text);
        if (spec.align)
            button->setAlignment(spec.align);
        setColour(button, QPalette::WindowText, spec.fore);
        fill(button, spec.back);
        return button;
    }
    case Kind::List: {
        auto* list = new QListWidget(parent);
        applyDataPalette(list);
        list->setFrameShape(QFrame::NoFrame);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setColour(list, QPalette::Text, spec.fore);
        setColour(list, QPalette::Base, spec.back);
        return list;
    }
    case Kind::TextBox: {
        auto* box = new QLineEdit(text, parent);
        box->setFrame(false);
        setColour(box, QPalette::Text, spec.fore);
        setColour(box, QPalette::Base, spec.back);
        return box;
    }
    case Kind::Panel: {
        auto* panel = new QWidget(parent);
        fill(panel, spec.back);
        return panel;
    }
    }
    return new QWidget(parent);
}

} // namespace

QWidget* makeControl(QWidget* parent, const ControlSpec& spec)
{
    QWidget* widget = makeWidget(parent, spec);
    widget->setObjectName(QLatin1String(spec.name));
    widget->setGeometry(twRect(spec.left, spec.top, spec.width, spec.height));
    if (spec.font.family) {
        QFont font = designFont(spec.font.family, spec.font.points, spec.font.bold);
        font.setItalic(spec.font.italic);
        widget->setFont(font);
    }
    if (spec.options & MouseTracking)
        widget->setMouseTracking(true);
    if (!spec.shown)
        widget->hide();
    return widget;
}

} // namespace Controls
