/*
 * Shows one board post in a window of its own: a text box holding the post's body, hold-to-scroll
 * arrows and an Add IP hint button. showNewsView sets the heading and body and shows the window,
 * and fill copies them into the title and text box once. Double-clicking a word selects the
 * whitespace-bounded run under the pointer and emits it; the viewer pulls an address out of that
 * word and notes it in the data list. While an arrow is held, each watch tick moves the caret
 * through the text.
 */
#include "world/newsViewer.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "core/TextMarks.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "world/boardPictures.h"

#include <QFrame>
#include <QMouseEvent>

using namespace Controls;

namespace {

// Besides the standard frame. The arrows and the address hint button's label are drawn as board pictures.
// clang-format off
const Control<NewsViewer> Layout[] = {
    // name    member                             kind                 left   top width height  font
    {"Label1", &NewsViewer::textBox,              Kind::TextArea,       240,  510, 3045, 2430, {"Verdana", 8.25}},
    // the bar behind the arrows
    {"Shape1", &NewsViewer::arrowBar,             Kind::Panel,         3360,  510,  255, 2430},
    // scroll while held
    {"iup",    &NewsViewer::scrollUpButton,       Kind::PictureButton, 3390,  540,  195,  195, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    {"idown",  &NewsViewer::scrollDownButton,     Kind::PictureButton, 3390, 2715,  195,  195, {}, NoColour, NoColour, {},
     nullptr, nullptr, true, NoSink},
    // the "Add IP" help
    {"Image7", &NewsViewer::addAddressHintButton, Kind::PictureButton,  720, 3120,  930,  150, {}, NoColour, NoColour, {},
     nullptr, "[ ADD IP ]"},
};
// clang-format on

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

NewsText::NewsText(QWidget* parent)
    : QPlainTextEdit(parent)
{ }

void NewsText::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Only a left double-click is handled here; any other button keeps the editor's own behaviour.
    if (event->button() != Qt::LeftButton) {
        QPlainTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    const QTextDocument* doc = document();
    QTextCursor caret = cursorForPosition(event->position().toPoint());
    // The character under the pointer: the caret stands before it, or after it when the pointer
    // is on the character's right half.
    int at = caret.position();
    if (event->position().x() < cursorRect(caret).x())
        --at;
    // characterCount includes the document's closing paragraph separator, so end is the first
    // position past the text.
    const int end = doc->characterCount() - 1;
    auto isBlank = [doc](int i) { return doc->characterAt(i).isSpace(); };
    // Off the text or on whitespace the selection is cleared and an empty word is emitted, which
    // addWordToDataList answers with the hint message.
    if (at < 0 || at >= end || isBlank(at)) {
        caret.clearSelection();
        setTextCursor(caret);
        emit wordDoubleClicked(QString());
        return;
    }
    // The word grows left and right to the nearest whitespace, so punctuation stays in it: in "at
    // 10.2.3.4." the word is "10.2.3.4.".
    int first = at;
    while (first > 0 && !isBlank(first - 1))
        --first;
    int last = at + 1;
    while (last < end && !isBlank(last))
        ++last;
    QTextCursor word(document());
    word.setPosition(first);
    word.setPosition(last, QTextCursor::KeepAnchor);
    setTextCursor(word);
    emit wordDoubleClicked(word.selectedText());
}

NewsViewer::NewsViewer(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    // Every double-clicked word, empty or not, reaches addWordToDataList.
    connect(textBox, &NewsText::wordDoubleClicked, this, &NewsViewer::addWordToDataList);
    arrowBar->setStyleSheet(
        QStringLiteral("QFrame { background: rgb(10, 26, 20); border: 1px solid rgb(62, 138, 114); }"));

    for (PictureButton* arrow : {scrollUpButton, scrollDownButton}) {
        const Control<NewsViewer>& row = controlRow(Layout, qPrintable(arrow->objectName()));
        arrow->setPictures(boardArrowPicture(row.width, row.height, arrow == scrollUpButton));
        arrow->setAutoHover(false);
        arrow->setAccessibleName(arrow == scrollUpButton ? QStringLiteral("Scroll up") : QStringLiteral("Scroll down"));
    }
    // The arrows only set flags; closeAllWatchTick does the scrolling on every tick for as long as
    // a flag stays set.
    connect(scrollUpButton, &PictureButton::pressed, this, [this] { m_up = true; });
    connect(scrollUpButton, &PictureButton::released, this, [this] { m_up = false; });
    connect(scrollDownButton, &PictureButton::pressed, this, [this] { m_down = true; });
    connect(scrollDownButton, &PictureButton::released, this, [this] { m_down = false; });

    const Control<NewsViewer>& image7 = controlRow(Layout, "Image7");
    addAddressHintButton->setPictures(boardLabelPicture(image7.width, image7.height, QLatin1String(image7.text)));
    connect(addAddressHintButton, &PictureButton::clicked, this, &NewsViewer::showAddAddressHint);
}

QString NewsViewer::addressInWord(const QString& word)
{
    if (!word.contains(QLatin1Char('.')))
        return {};
    const QString text = word.trimmed();
    qsizetype start = -1;
    qsizetype last = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (isDigit(text[i])) {
            if (start < 0)
                start = i;
            last = i;
        }
    }
    if (start < 0)
        return {};
    // As many characters as the last digit's position counts, from the first digit on: past the
    // last digit when the word starts with something else, which takes in a closing bracket.
    QString part = text.mid(start, last + 1).trimmed();
    // The check looks two places from the end of the whole word, which reaches the part's last
    // character only when exactly one character came before the first digit, as with an opening
    // bracket.
    const qsizetype bracket = text.size() - 2;
    if (bracket >= 0 && bracket < part.size() && part[bracket] == QLatin1Char(')'))
        part.chop(1);
    return part;
}

void NewsViewer::openingSteps()
{
    m_up = false;
    m_down = false;
    fill();
}

void NewsViewer::windowActivated()
{
    fill();
}

void NewsViewer::fill()
{
    // The first of openingSteps and windowActivated fills the window; later activations leave
    // title, text and caret as they are.
    if (m_filled)
        return;
    m_filled = true;
    QString head = heading.trimmed();
    // Drops a board stamp such as "Day 3 (4 PM)" up to its bracket; with no ')' indexOf gives -1,
    // so the whole heading stays.
    if (head.toLower().contains(QStringLiteral("day")))
        head = head.mid(head.indexOf(QLatin1Char(')')) + 1).trimmed();
    // A heading wider than its place ends in an ellipsis; the whole post is in the text below.
    if (!head.isEmpty())
        titleLabel->setText(
            titleLabel->fontMetrics().elidedText(head, Qt::ElideRight, titleLabel->contentsRect().width()));
    textBox->setPlainText(TextMarks::expandBreaks(bodyText));
}

void NewsViewer::closeAllWatchTick()
{
    ToolWindow::closeAllWatchTick();
    if (!isOpen())
        return;
    // Both flags can be set at once; the caret then moves back and forward in the same tick.
    if (m_up) {
        textBox->setFocus();
        moveCaret(-1);
    }
    if (m_down) {
        textBox->setFocus();
        moveCaret(1);
    }
}

void NewsViewer::moveCaret(int direction)
{
    QTextCursor caret = textBox->textCursor();
    const int end = textBox->document()->characterCount() - 1;
    int position = caret.position();
    // Steps of 8, 4 and 1 move at most 13 characters a tick. Going back, a step that would pass 0
    // is skipped: from 10 the caret goes to 2, skips the 4, then ends at 1. Going forward each
    // step is clamped at the end.
    for (const int step : {8, 4, 1}) {
        if (direction < 0) {
            if (position - step >= 0)
                position -= step;
        } else {
            position = qMin(position + step, end);
        }
    }
    caret.setPosition(position);
    textBox->setTextCursor(caret);
    textBox->ensureCursorVisible();
}

void NewsViewer::addWordToDataList(const QString& selected)
{
    // An empty word comes from a double-click off the text or on whitespace, so the hint is shown
    // instead.
    if (selected.isEmpty()) {
        desktop().showMessage(QStringLiteral("Add IP"),
                              QStringLiteral("Double Click on an IP Address to add it to your data list."), 0);
        return;
    }
    const QString address = addressInWord(selected);
    // A word with no address is dropped without any message.
    if (address.isEmpty())
        return;
    noteInDataList(address);
}

void NewsViewer::showAddAddressHint()
{
    desktop().showMessage(QStringLiteral("Add IP"),
                          QStringLiteral("Double click on an IP address to add it to your data list."), 0);
}

// heading and bodyText are set before show(), because fill reads them only on its first call.
NewsViewer* showNewsView(const QString& head, const QString& text)
{
    auto* window = new NewsViewer;
    window->heading = head;
    window->bodyText = text;
    window->show();
    return window;
}
