/*
 * The news viewer window: a read-only text box, a bar with two arrow buttons that move the caret
 * while held, and an "Add IP" help button. The heading and text are copied in once, on the first
 * of initialization or activation, guarded by m_filled. A double click in the text box emits the
 * word under the pointer; Label1_DblClick reduces it with ExtractIPEdge and hands the result to
 * the game state and the data list. The arrow buttons only set m_up and m_down, and each
 * Timer2_Timer tick turns these into caret moves.
 */
#include "world/sNewsView.h"
#include "ui/palette.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "shell/Bas_General_1.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"
#include "world/boardPictures.h"

#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

namespace {

// Layout (twips), besides the standard frame:
//   Label1   240, 510    3045 x 2430   the text
//   Shape1   3360, 510   255 x 2430    the bar behind the arrows
//   iup      3390, 540   195 x 195     scrolls up while held
//   idown    3390, 2715  195 x 195     scrolls down while held
//   Image7   720, 3120   930 x 150     "Add IP" help
constexpr int Label1Rect[] = {240, 510, 3045, 2430};
constexpr int Shape1Rect[] = {3360, 510, 255, 2430};
constexpr int IupRect[] = {3390, 540, 195, 195};
constexpr int IdownRect[] = {3390, 2715, 195, 195};
constexpr int Image7Rect[] = {720, 3120, 930, 150};

// Turns a layout row of twips (left, top, width, height) into a pixel rectangle for setGeometry.
QRect rectOf(const int (&r)[4])
{
    return twRect(r[0], r[1], r[2], r[3]);
}

const QColor PaleGreen = DataGreen;

PictureButton* pictureButton(QWidget* parent, const char* name, const int (&r)[4], const QPixmap& picture)
{
    auto* button = new PictureButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rectOf(r));
    button->setPictures(picture);
    return button;
}

// Only the ASCII digits 0 to 9 count, so other Unicode digits never start or end an address.
bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

} // namespace

NewsText::NewsText(QWidget* parent)
    : QPlainTextEdit(parent)
{
}

void NewsText::mouseDoubleClickEvent(QMouseEvent* event)
{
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
    // characterCount includes the paragraph separator that ends the document, so valid character
    // positions run from 0 to end - 1.
    const int end = doc->characterCount() - 1;
    auto isBlank = [doc](int i) { return doc->characterAt(i).isSpace(); };
    // The pointer was before the text, past its end, or on white space: any selection is dropped
    // and an empty word is reported, which the window answers with its hint.
    if (at < 0 || at >= end || isBlank(at)) {
        caret.clearSelection();
        setTextCursor(caret);
        emit wordDoubleClicked(QString());
        return;
    }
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

sNewsView::sNewsView(QWidget* parent)
    : ToolWindow(QStringLiteral("sNewsView"), parent)
{
    Label1 = new NewsText(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(rectOf(Label1Rect));
    Label1->setReadOnly(true);
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    Label1->setFrameShape(QFrame::NoFrame);
    Label1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Label1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Label1->setFont(designFont("Verdana", 8.25, false));
    applyDataPalette(Label1);
    connect(Label1, &NewsText::wordDoubleClicked, this, &sNewsView::Label1_DblClick);

    Shape1 = new QFrame(this);
    Shape1->setObjectName(QStringLiteral("Shape1"));
    Shape1->setGeometry(rectOf(Shape1Rect));
    Shape1->setStyleSheet(QStringLiteral("QFrame { background: rgb(10, 26, 20); border: 1px solid rgb(62, 138, 114); }"));

    iup = pictureButton(this, "iup", IupRect, boardArrowPicture(IupRect[2], IupRect[3], true));
    idown = pictureButton(this, "idown", IdownRect, boardArrowPicture(IdownRect[2], IdownRect[3], false));
    // The two arrows neither sink when pressed nor react to hovering.
    for (PictureButton* arrow : {iup, idown}) {
        arrow->setSinks(false);
        arrow->setAutoHover(false);
    }
    // Pressed and released only set flags; the movement itself happens on the timer tick, so
    // holding a button keeps scrolling.
    connect(iup, &PictureButton::pressed, this, [this] { m_up = true; });
    connect(iup, &PictureButton::released, this, [this] { m_up = false; });
    connect(idown, &PictureButton::pressed, this, [this] { m_down = true; });
    connect(idown, &PictureButton::released, this, [this] { m_down = false; });

    Image7 = pictureButton(this, "Image7", Image7Rect,
                           boardLabelPicture(Image7Rect[2], Image7Rect[3], QStringLiteral("[ ADD IP ]")));
    connect(Image7, &PictureButton::clicked, this, &sNewsView::Image7_Click);
}

QString sNewsView::ExtractIPEdge(const QString& word)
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
    const qsizetype bracket = text.size() - 2;
    if (bracket >= 0 && bracket < part.size() && part[bracket] == QLatin1Char(')'))
        part.chop(1);
    return part;
}

// Clears any held arrow before the first fill.
void sNewsView::Form_Initialize()
{
    m_up = false;
    m_down = false;
    fill();
}

void sNewsView::changeEvent(QEvent* event)
{
    ToolWindow::changeEvent(event);
    // Every activation calls fill, but only the first one does any work.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && isOpen())
        fill();
}

void sNewsView::fill()
{
    if (m_filled)
        return;
    m_filled = true;
    QString head = MyHead.trimmed();
    // A heading containing "day" in any case loses everything up to its first ")", so "Day 3)
    // Breach" becomes "Breach"; without a ")" indexOf gives -1 and the heading stays whole.
    if (head.toLower().contains(QStringLiteral("day")))
        head = head.mid(head.indexOf(QLatin1Char(')')) + 1).trimmed();
    // A heading wider than its place ends in an ellipsis; the whole post is in the text below.
    if (!head.isEmpty())
        Head->setText(Head->fontMetrics().elidedText(head, Qt::ElideRight, Head->contentsRect().width()));
    Label1->setPlainText(Bas_General_1::Expand_Breaks(MyMain));
}

void sNewsView::Timer2_Timer()
{
    // The base tick runs first; the window may be closed by it, hence the isOpen check.
    ToolWindow::Timer2_Timer();
    if (!isOpen())
        return;
    // Both flags may be set at once; the two moves then largely cancel.
    if (m_up) {
        Label1->setFocus();
        moveCaret(-1);
    }
    if (m_down) {
        Label1->setFocus();
        moveCaret(1);
    }
}

void sNewsView::moveCaret(int direction)
{
    QTextCursor caret = Label1->textCursor();
    const int end = Label1->document()->characterCount() - 1;
    int position = caret.position();
    // The steps add up to 13 characters per tick. Going back, a step is skipped when it would pass
    // 0, so from 10 the caret goes 2, stays, then 1; going forward, each step is clamped to end.
    for (const int step : {8, 4, 1}) {
        if (direction < 0) {
            if (position - step >= 0)
                position -= step;
        } else {
            position = qMin(position + step, end);
        }
    }
    caret.setPosition(position);
    Label1->setTextCursor(caret);
    Label1->ensureCursorVisible();
}

void sNewsView::Label1_DblClick(const QString& selected)
{
    // An empty selection means a click on white space, answered with the hint; a word with no
    // address is ignored silently.
    if (selected.isEmpty()) {
        desktop().Show_Message(QStringLiteral("Add IP"),
                               QStringLiteral("Double Click on an IP Address to add it to your data list."), 0);
        return;
    }
    const QString address = ExtractIPEdge(selected);
    if (address.isEmpty())
        return;
    Game().zAdD(address);
    desktop().controlCenter().refreshDataList();
}

void sNewsView::Image7_Click()
{
    desktop().Show_Message(QStringLiteral("Add IP"),
                           QStringLiteral("Double click on an IP address to add it to your data list."), 0);
}

// The heading and text are set before show, because fill reads them at the first activation and
// never again; each call creates a separate window.
sNewsView* showNewsView(const QString& head, const QString& text)
{
    auto* window = new sNewsView;
    window->MyHead = head;
    window->MyMain = text;
    window->show();
    return window;
}
