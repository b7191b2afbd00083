#pragma once
// The main menu's about box: its picture, the game's version and the folder careers are saved in.

#include <QWidget>

class QLabel;

class AboutBox : public QWidget {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows.
    void loadPictures();
    // Shows the saved folder, cut in the middle when it is longer than the line; the whole of it is
    // the line's tool tip.
    void showSavedFolder(const QString& folder);

    QLabel* savedFolderLabel = nullptr; // where careers are kept
};
