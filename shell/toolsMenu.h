#pragma once
// The control center's tools lists: below the NETWORK or PROGRAMS menu image, one entry per tool
// the agent owns (and "Cancel", "Exit..."), with two markers beside the entry under the pointer.
// The entries are TooL(1) to TooL(8) of the design; TooL(0) is the hidden template.

#include <QStringList>
#include <QWidget>
#include <array>

class PictureButton;
class QLabel;

class ToolsMenu : public QWidget {
    Q_OBJECT
public:
    explicit ToolsMenu(QWidget* parent = nullptr);

    // Unfolds the first (NETWORK) or the second (PROGRAMS) list below a menu image whose top is at
    // imageTop, in twips of the design area; returns the number of entries.
    int unfold(bool first, int imageTop);
    // Folds the list away.
    void fold();
    int entryCount() const { return m_entryCount; }
    // Where the menu image below the first list stands while that list is unfolded, in twips of
    // the design area, the first list's image standing at image1Top.
    int imageTopBelow(int image1Top) const;
    bool isOpen() const { return m_entryCount > 0; }
    // Texts of the open list, top to bottom.
    QStringList entries() const;
    // Every entry back to white.
    void clearHighlight();

    QLabel* entryTemplate = nullptr;              // entry template
    std::array<PictureButton*, 9> entryButtons{}; // 1..8, the entries of an open list
    QLabel* leftMarker = nullptr;
    QLabel* rightMarker = nullptr;

signals:
    // The pointer came to rest on an entry (it is highlighted and marked).
    void entryHovered();
    void entryClicked(const QString& entry);

private:
    void hoverEntry(int index);
    // Twips of the design area to pixels of this widget.
    QRect place(int left, int top, int width, int height) const;

    int m_entryCount = 0;
    std::array<QString, 9> m_entryText{};
};
