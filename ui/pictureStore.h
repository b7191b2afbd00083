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

    std::array<QPixmap, 8> menuPictures;                   // 1..6 used
    std::array<QPixmap, 8> menuHighlightedPictures;        // 1..6 used
    std::array<QPixmap, 6> controlMenuPictures;            // 1..5 used
    std::array<QPixmap, 6> controlMenuHighlightedPictures; // 1..5 used
    QPixmap closePicture;
    QPixmap closeHighlightedPicture;
    QPixmap blueTraceLight;
    QPixmap orangeTraceLight;
    QPixmap redTraceLight;

private:
    PictureStore() = default;
};
