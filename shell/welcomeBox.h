#pragma once
// The main menu's welcome box: the picture that greets the player, shown whenever no other box is.

#include <QWidget>

class Welcome : public QWidget {
    Q_OBJECT
public:
    explicit Welcome(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows.
    void loadPictures();
};
