#pragma once
// The picture store: the menu pictures the main menu and the control center copy from, loaded
// once when the main menu opens. It is never shown.

#include <QPixmap>
#include <QString>
#include <array>

class PictureStore {
public:
    static PictureStore& instance();

    // Fills every picture of the store from the data folder; a missing picture stays empty.
    void loadPictures();
    // A file name of the stealable files folder, picked at random.
    QString randomStealableFile() const;

    std::array<QPixmap, 8> Menu;       // 1..6 used
    std::array<QPixmap, 8> MenuSel;    // 1..6 used
    std::array<QPixmap, 6> MenuL1;     // 1..5 used
    std::array<QPixmap, 6> MenuL1Sel;  // 1..5 used
    QPixmap iClose;
    QPixmap iCloseSel;
    QPixmap i1;
    QPixmap i2;
    QPixmap i3;

private:
    PictureStore() = default;
};
