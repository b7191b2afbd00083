#include "ui/controlTable.h"

#include "gen/pictureCatalogue.h"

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
    return new QWidget(parent);
}

// The words a button picture reads ("\\id\\w-connect.imz" reads "CONNECT"): the quoted or capitalised
// words of its catalogue entry; empty for a picture that reads nothing.
QString pictureWords(const char* path)
{
    QString stem = QString::fromLatin1(path).section(QLatin1Char('\\'), -1);
    stem.chop(stem.endsWith(QLatin1String(".imz")) ? 4 : 0);
    for (const CataloguedPicture& entry : PictureCatalogue) {
        if (stem != QLatin1String(entry.name))
            continue;
        const QString shows = QString::fromLatin1(entry.shows);
        const qsizetype open = shows.indexOf(QLatin1Char('"'));
        if (open >= 0)
            return shows.mid(open + 1, shows.indexOf(QLatin1Char('"'), open + 1) - open - 1).toUpper();
        QStringList words;
        for (const QString& word : shows.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const bool capitals = word.size() > 1 && word == word.toUpper() && word.front().isLetter();
            if (capitals)
                words << word;
            else if (!words.isEmpty())
                break;
        }
        return words.join(QLatin1Char(' '));
    }
    return {};
}

// What a screen reader calls the control: its caption, the words its picture reads, or its name.
QString accessibleNameOf(const ControlSpec& spec)
{
    if (spec.text && *spec.text)
        return QString::fromLatin1(spec.text);
    if (spec.picture && (spec.kind == Kind::PictureButton || spec.kind == Kind::Picture)) {
        const QString words = pictureWords(spec.picture);
        if (!words.isEmpty())
            return words;
    }
    return QLatin1String(spec.name);
}

void setUp(QWidget* widget, const ControlSpec& spec)
{
    const QString text = spec.text ? QString::fromLatin1(spec.text) : QString();
    switch (spec.kind) {
    case Kind::Label: {
        auto* label = qobject_cast<QLabel*>(widget);
        label->setText(text);
        label->setAlignment(spec.align);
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
            button->setText(text);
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
    return made.replace("%1", QByteArray::number(number));
}

QWidget* makeControl(QWidget* parent, const ControlSpec& spec, QWidget* made)
{
    QWidget* widget = made ? made : newWidget(parent, spec.kind);
    setUp(widget, spec);
    widget->setObjectName(QLatin1String(spec.name));
    widget->setAccessibleName(accessibleNameOf(spec));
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
    if (!spec.shown)
        widget->hide();
    return widget;
}

} // namespace Controls
