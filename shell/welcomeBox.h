#pragma once
// The main menu's welcome box: the picture that greets the player, shown whenever no other box is.

#include <QWidget>

class WelcomeBox : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows.
    void loadPictures();
};
