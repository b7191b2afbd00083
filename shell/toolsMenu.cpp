/*
 * Lays out a hidden template, two marker pictures and eight picture-button entries, then on unfold
 * fills entries from 1 upwards with the texts of one of two tables, skipping tools the agent's
 * owned-tools record lacks. Positions are worked out in design-area twips and turned into this
 * widget's coordinates by taking off its own offset. Hovering an entry turns its text to the
 * palette's button colour and moves the markers beside it, and clicking emits the entry's text.
 * fold hides everything and resets the count, which every loop over the entries uses as its upper
 * bound.
 */
#include "shell/toolsMenu.h"

#include "core/GameState.h"
#include "ui/controlTable.h"
#include "ui/palette.h"
#include "ui/pictureButton.h"
#include "ui/twips.h"

#include <QApplication>
#include <QLabel>

using namespace Controls;

namespace {

// Entries and markers, in twips of the design area.
constexpr int EntryLeft = 675;
constexpr int EntryWidth = 1815;
constexpr int EntryHeight = 255;
constexpr int MarkLeftX = 360;
constexpr int MarkRightX = 2280;
constexpr int MarkWidth = 225;
constexpr int MarkHeight = 120;

const Font EntryFont = {"Verdana", 8.25, true};

// Rows in twips from the list area's top-left corner, which is the left marker's column at the
// NETWORK image's top; a list that unfolds places them in the design area. The markers lie under
// the entries.
constexpr int AreaLeft = MarkLeftX;
// unfold's spacing: FirstEntryGap after the table's first row and EntryGap after each later one,
// each added to EntryHeight to step down.
constexpr int EntryGap = 40;
constexpr int FirstEntryGap = 120;
constexpr Qt::Alignment EntryAlign = Qt::AlignLeft | Qt::AlignVCenter;

// clang-format off
const Control<ToolsMenu> Layout[] = {
    // name    member                     kind                            left  top       width       height
    {"Tool0",  &ToolsMenu::entryTemplate, Kind::Label,    EntryLeft - AreaLeft, 120, EntryWidth, EntryHeight, EntryFont,
     White, NoColour, EntryAlign, nullptr, nullptr, false},
    {"iMarkL", &ToolsMenu::leftMarker,    Kind::Picture,  MarkLeftX - AreaLeft,   0,  MarkWidth,  MarkHeight, {},
     NoColour, NoColour, {}, "\\id\\w-marker.imz", nullptr, false},
    {"iMarkR", &ToolsMenu::rightMarker,   Kind::Picture, MarkRightX - AreaLeft,   0,  MarkWidth,  MarkHeight, {},
     NoColour, NoColour, {}, "\\id\\w-marker.imz", nullptr, false},
    // the entries, as they stand in the longest list
    {"Tool%1", {&ToolsMenu::entryButtons, 1}, Kind::PictureButton, EntryLeft - AreaLeft, 120 + EntryHeight + FirstEntryGap,
     EntryWidth, EntryHeight, EntryFont, White, NoColour, EntryAlign, nullptr, nullptr, false, None,
     {8, 0, EntryHeight + EntryGap}},
};
// clang-format on

struct ToolEntry {
    const char* text;
    // A member pointer into OwnedToolsRecord. "Hardware" and "Software" share the shops flag, so
    // owning shops lists both of them.
    bool OwnedToolsRecord::*flag; // null: always listed
};

const ToolEntry FirstList[] = {
    {"News Server", &OwnedToolsRecord::newsBoard},     {"Auto Proxy", &OwnedToolsRecord::automaticProxy},
    {"Chat Server", &OwnedToolsRecord::chatBoard},     {"IP Lookup", &OwnedToolsRecord::ipLookup},
    {"Hacker Server", &OwnedToolsRecord::hackerBoard}, {"Cancel", nullptr},
};

const ToolEntry SecondList[] = {
    {"Basic Lookup", &OwnedToolsRecord::basicLookup},
    {"Dark Market", &OwnedToolsRecord::darkMarket},
    {"File Ripper", &OwnedToolsRecord::fileRipper},
    {"Hardware", &OwnedToolsRecord::shops},
    {"Pass Cracker", &OwnedToolsRecord::passwordCracker},
    {"Software", &OwnedToolsRecord::shops},
    {"Cancel", nullptr},
    {"Exit...", nullptr},
};

} // namespace

ToolsMenu::ToolsMenu(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    // Slot 0 is left out, because entries run from 1 to 8 to match m_entryText's indices.
    for (int i = 1; i < static_cast<int>(entryButtons.size()); ++i) {
        PictureButton* entry = entryButtons[i];
        entry->setCursor(Qt::CrossCursor);
        entry->setAutoHover(false);
        // The hovered signal drives hoverEntry, which draws the highlight and the markers for the
        // whole list.
        connect(entry, &PictureButton::hovered, this, [this, i] { hoverEntry(i); });
        connect(entry, &PictureButton::clicked, this, [this, i] {
            // Buttons past the open list's count stay silent, so a hidden leftover button can't
            // send a cleared text.
            if (i <= m_entryCount)
                emit entryClicked(m_entryText[i]);
        });
        entryButtons[i] = entry;
    }
    hide();
}

QRect ToolsMenu::place(int left, int top, int width, int height) const
{
    return twRect(left - px2tw(x()), top - px2tw(y()), width, height);
}

int ToolsMenu::unfold(bool first, int imageTop)
{
    // Clears any previous list first, so m_entryCount counts up again from 0 as entries are
    // filled.
    fold();
    entryTemplate->setGeometry(place(EntryLeft, imageTop + 120, EntryWidth, EntryHeight));

    const OwnedToolsRecord& owned = gameState().ownedTools;
    const ToolEntry* table = first ? FirstList : SecondList;
    const int tableSize = first ? int(std::size(FirstList)) : int(std::size(SecondList));
    // Rows start at the template's place, 120 twips under the image top. Example: imageTop 2000
    // with the first row owned puts that row at 2120 + 255 + 120 = 2495, and the next at 2495 +
    // 295 = 2790.
    int top = imageTop + 120;
    for (int k = 0; k < tableSize; ++k) {
        if (table[k].flag && !(owned.*table[k].flag))
            continue;
        top += EntryHeight + (k == 0 ? FirstEntryGap : EntryGap);
        const int i = ++m_entryCount;
        m_entryText[i] = QString::fromLatin1(table[k].text);
        PictureButton* entry = entryButtons[i];
        entry->setText(m_entryText[i]);
        entry->setAccessibleName(m_entryText[i]);
        entry->setGeometry(place(EntryLeft, top, EntryWidth, EntryHeight));
        setTextColour(entry, Qt::white);
        entry->show();
        // Taken after setGeometry, so hoverEntry's pressed check and marker position use the new
        // place.
        entry->rememberRestPosition();
    }
    show();
    return m_entryCount;
}

int ToolsMenu::imageTopBelow(int image1Top) const
{
    // Example: image1Top 1000 with six entries gives 1000 + 240 + 295 × 7 = 3305.
    return image1Top + 240 + (EntryHeight + EntryGap) * (m_entryCount + 1);
}

void ToolsMenu::fold()
{
    leftMarker->hide();
    rightMarker->hide();
    for (int i = 1; i <= m_entryCount; ++i) {
        entryButtons[i]->hide();
        m_entryText[i].clear();
    }
    m_entryCount = 0;
    hide();
}

QStringList ToolsMenu::entries() const
{
    QStringList list;
    for (int i = 1; i <= m_entryCount; ++i)
        list << m_entryText[i];
    return list;
}

void ToolsMenu::clearHighlight()
{
    for (int i = 1; i <= m_entryCount; ++i)
        setTextColour(entryButtons[i], Qt::white);
}

void ToolsMenu::hoverEntry(int index)
{
    if (index > m_entryCount || entryButtons[index]->pos() != entryButtons[index]->restPosition())
        return; // a pressed entry keeps its look
    const QColor buttonFace = QApplication::palette().color(QPalette::Button);
    for (int i = 1; i <= m_entryCount; ++i)
        setTextColour(entryButtons[i], i == index ? buttonFace : QColor(Qt::white));
    // The markers go 50 twips below the entry's rest top. That top comes from the entry's pixel
    // position plus this widget's offset, turned back into design-area twips.
    const int top = px2tw(entryButtons[index]->restPosition().y() + y()) + 50;
    leftMarker->setGeometry(place(MarkLeftX, top, MarkWidth, MarkHeight));
    rightMarker->setGeometry(place(MarkRightX, top, MarkWidth, MarkHeight));
    leftMarker->show();
    rightMarker->show();
    emit entryHovered();
}
