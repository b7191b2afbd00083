#pragma once
// The main menu's options box: three check boxes for the menu music, the sounds and the save on
// leaving a career. A click writes its setting at once.

#include <QWidget>

class QCheckBox;

class OptionsBox : public QWidget {
    Q_OBJECT
public:
    explicit OptionsBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows.
    void loadPictures();
    // The check boxes show the stored settings.
    void readSettings();
    // The settings take what the check boxes show, however they came to show it.
    void writeSettings();

    QCheckBox* musicCheckBox = nullptr;
    QCheckBox* soundCheckBox = nullptr;
    QCheckBox* saveOnExitCheckBox = nullptr;
};
