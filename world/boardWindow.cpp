#include "world/boardWindow.h"

#include "core/Desktop.h"
#include "core/GameState.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"
#include "ui/windowDrag.h"
#include "world/boardPictures.h"
#include "world/newsViewer.h"

#include <QListWidget>
#include <QStyledItemDelegate>

using namespace Controls;

namespace {

// Rows no wider than the list, so a long row ends in an ellipsis instead of being cut at the edge.
class ListWideRows : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return {0, QStyledItemDelegate::sizeHint(option, index).height()};
    }
};

// Besides the standard frame ("Label1" is the wide close target, the lower button reads OPEN). The two
// buttons show their text drawn as a board label picture.
// clang-format off
const Control<BoardWindow> Layout[] = {
    // name    member                       kind                 left   top width height  font
    {"List1",  &BoardWindow::entryList,     Kind::List,           240,  510, 3285, 2430, {"Verdana", 8.25}},   // one row per filled slot
    {"Image8", &BoardWindow::refreshButton, Kind::PictureButton,  720, 3120, 1080,  150, {},
     NoColour, NoColour, {}, nullptr, "[ REFRESH ]"},                                                // refreshes the list
    {"Image7", &BoardWindow::infoButton,    Kind::PictureButton, 1860, 3120,  720,  150, {},
     NoColour, NoColour, {}, nullptr, "[ INFO ]"},                                                   // the board's information
};
// clang-format on

void drawBoardLabel(PictureButton* button)
{
    const Control<BoardWindow>& row = controlRow(Layout, qPrintable(button->objectName()));
    button->setPictures(boardLabelPicture(row.width, row.height, QLatin1String(row.text)));
}

// Each row keeps the whole slot text it shows: the post (or nickname) the player sees there, so
// the row still stands for that post when the board has moved on behind it.
constexpr int PostRole = Qt::UserRole;

// The board's twelve slots, numbered from 1; nullptr for an unknown kind.
const TextSlots<BoardListSize>* boardSlotsOf(int kind)
{
    const GameState& game = gameState();
    if (kind == BoardLists::HackerBoard)
        return &game.hackerBoardPosts;
    if (kind == BoardLists::NewsBoard)
        return &game.newsBoardPosts;
    if (kind == BoardLists::ChatBoard)
        return &game.chatNicknames;
    return nullptr;
}

QString rowPost(const QListWidgetItem* item)
{
    return item->data(PostRole).toString();
}

// Which of the rows standing for the same post the item is (0 for the first): nicknames repeat.
int occurrence(const QListWidget* list, const QListWidgetItem* item)
{
    int before = 0;
    for (int row = 0; row < list->row(item); ++row)
        before += rowPost(list->item(row)) == rowPost(item) ? 1 : 0;
    return before;
}

int kindOf(const QString& mode)
{
    if (mode == QLatin1String("Hacker"))
        return BoardLists::HackerBoard;
    if (mode == QLatin1String("News"))
        return BoardLists::NewsBoard;
    if (mode == QLatin1String("Chat"))
        return BoardLists::ChatBoard;
    return 0;
}

} // namespace

BoardWindow::BoardWindow(const QString& boardMode, QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent),
      mode(boardMode)
{
    buildControls(this, this, Layout);
    entryList->setTextElideMode(Qt::ElideRight);
    entryList->setItemDelegate(new ListWideRows(entryList));
    QPalette listPal = entryList->palette();
    listPal.setColor(QPalette::Highlight, QColor(62, 138, 114));
    listPal.setColor(QPalette::HighlightedText, Qt::white);
    entryList->setPalette(listPal);
    // Pressing on the list where it has no row drags the window; pressing a row selects it.
    drag()->addHandle(entryList->viewport(), [this](const QPoint& at) { return entryList->itemAt(at) == nullptr; });
    connect(entryList, &QListWidget::itemDoubleClicked, this, [this] { openSelectedEntry(); });

    drawBoardLabel(refreshButton);
    drawBoardLabel(infoButton);
    connect(refreshButton, &PictureButton::clicked, this, &BoardWindow::refreshList);
    connect(infoButton, &PictureButton::clicked, this, &BoardWindow::showInformation);
}

void BoardWindow::openingSteps()
{
    fillList();
}

void BoardWindow::windowActivated()
{
    fillList(true);
}

void BoardWindow::fillList(bool keepRows)
{
    clearRowSlots();
    const int kind = kindOf(mode);
    if (kind == BoardLists::HackerBoard)
        titleLabel->setText(QStringLiteral("Hackers Server"));
    else if (kind == BoardLists::NewsBoard)
        titleLabel->setText(QStringLiteral("News Server"));
    else if (kind == BoardLists::ChatBoard)
        titleLabel->setText(QStringLiteral("Chat Server"));
    if (kind != 0)
        fillBoardList(kind, entryList, this, keepRows);
}

void BoardWindow::clearRowSlots()
{
    m_rowSlots.clear();
}

void BoardWindow::addRowSlot(int slot)
{
    m_rowSlots.add(slot);
}

void BoardWindow::shiftRowSlotsBack()
{
    m_rowSlots.shiftBack();
}

int BoardWindow::listedSlot(int t) const
{
    return BoardLists::listedSlot(t, filledRowCount());
}

int BoardWindow::filledRowCount() const
{
    int n = 0;
    const int rows = qMin(entryList->count(), BoardListSize);
    for (int row = 0; row < rows; ++row) {
        if (!BoardLists::boardRowText(rowPost(entryList->item(row))).trimmed().isEmpty())
            ++n;
    }
    return n;
}

void BoardWindow::openSelectedEntry()
{
    QListWidgetItem* item = entryList->currentItem();
    // The row's own post, as the board holds it: the text shown is its first line.
    const QString rowText = item ? BoardLists::boardRowText(rowPost(item)) : QString();
    if (!item || !item->isSelected() || rowText.trimmed().isEmpty())
        return;
    const int r = entryList->row(item);
    const int kind = kindOf(mode);
    if (kind == BoardLists::ChatBoard) {
        desktop().openChatWindow(rowText);
        return;
    }
    const TextSlots<BoardListSize>* boardSlots = boardSlotsOf(kind);
    if (!boardSlots)
        return;
    int slot = 0;
    if (kind == BoardLists::HackerBoard)
        slot = listedSlot(m_rowSlots.entry(r + 1));
    else if (kind == BoardLists::NewsBoard)
        slot = r + 1;
    // A post that arrived since the list was filled moves the others to other slots: the row opens
    // the post it shows, wherever that now is.
    const QString shown = rowPost(item);
    if (slot < 1 || slot > BoardListSize || (*boardSlots)[slot] != shown) {
        slot = 0;
        for (int at = 1; at <= BoardListSize && slot == 0; ++at)
            slot = (*boardSlots)[at] == shown ? at : 0;
    }
    if (slot == 0)
        return;
    const QString post = (*boardSlots)[slot];
    // A list that emptied behind the window (a load) leaves nothing to open.
    if (post.trimmed().isEmpty())
        return;
    showNewsView(post.left(32) + QStringLiteral("..."), post.trimmed());
}

void BoardWindow::lowerButtonClicked()
{
    openSelectedEntry();
}

void BoardWindow::showInformation()
{
    const int kind = kindOf(mode);
    if (kind == BoardLists::HackerBoard) {
        desktop().showMessage(QStringLiteral("Hackers Server"),
                              QStringLiteral("th|s s3rv3r w6s h4x0r3d by fl4me! w00t!...\r\n\r\n"
                                             "This server will be updated every few hours."),
                              0);
    } else if (kind == BoardLists::NewsBoard) {
        desktop().showMessage(QStringLiteral("News Server"),
                              QStringLiteral("News updates will be posted as it breaks... or whenever our staff can "
                                             "get around to updating it ;)"),
                              0);
    } else if (kind == BoardLists::ChatBoard) {
        desktop().showMessage(
            QStringLiteral("Chat Server"),
            QStringLiteral("There are %1 users who are available for chatting.").arg(entryList->count()), 0);
    }
}

void BoardWindow::refreshList()
{
    fillList();
}

void fillBoardList(int kind, QListWidget* list, BoardWindow* window, bool keepRows)
{
    const TextSlots<BoardListSize>* boardSlots = boardSlotsOf(kind);
    if (!list || !boardSlots)
        return;
    const auto rows = BoardLists::boardRows(kind);
    bool same = keepRows && list->count() == int(rows.size());
    for (int i = 0; same && i < list->count(); ++i)
        same = rowPost(list->item(i)) == (*boardSlots)[rows[i].slot];
    // The selected post, to select again wherever the refill puts it.
    const QListWidgetItem* current = keepRows ? list->currentItem() : nullptr;
    const bool hadSelection = current && current->isSelected();
    const QString selectedPost = hadSelection ? rowPost(current) : QString();
    const int selectedOccurrence = hadSelection ? occurrence(list, current) : 0;
    if (!same)
        list->clear();
    for (const BoardLists::BoardRow& row : rows) {
        if (!same) {
            auto* item = new QListWidgetItem(row.text, list);
            item->setData(PostRole, (*boardSlots)[row.slot]);
        }
        if (window && (kind == BoardLists::NewsBoard || kind == BoardLists::HackerBoard))
            window->addRowSlot(row.slot);
    }
    if (same || !hadSelection)
        return;
    int seen = 0;
    for (int i = 0; i < list->count(); ++i) {
        if (rowPost(list->item(i)) != selectedPost || seen++ != selectedOccurrence)
            continue;
        list->setCurrentRow(i);
        return;
    }
}

BoardWindow* findBoard(const QString& mode)
{
    for (ToolWindow* window : openToolWindows(QLatin1String(BoardWindow::Key))) {
        auto* board = qobject_cast<BoardWindow*>(window);
        if (board && board->mode == mode)
            return board;
    }
    return nullptr;
}

void closeBoard(const QString& mode)
{
    if (BoardWindow* board = findBoard(mode))
        board->close();
}

void reopenBoard(const QString& mode)
{
    closeBoard(mode);
    if (kindOf(mode) == 0)
        return;
    auto* board = new BoardWindow(mode);
    board->show();
}
