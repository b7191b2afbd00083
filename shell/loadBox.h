#pragma once
// The main menu's load box: the saved careers, the agent and cash of the one chosen, LOAD, and
// DELETE, which asks for a CONFIRM within a few seconds before the career's files go.

#include <QTimer>
#include <QWidget>

class PictureButton;
class QLabel;
class QListWidget;

class Load : public QWidget {
    Q_OBJECT
public:
    explicit Load(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows, and its buttons' pictures.
    void loadPictures();
    // Where the buttons come back to after a press.
    void rememberRestPositions();
    // Lists the saved games again; the file chosen stays chosen while it is there.
    void refreshFileList();
    // Loads the chosen career; without one, says so.
    void loadChosenCareer();

    QTimer tmrConfirm;   // the confirm image hides again
    void hideDeleteConfirm();

    QListWidget* File1 = nullptr;
    QLabel* lblAgent = nullptr;
    QLabel* lblCash = nullptr;
    PictureButton* iDelete = nullptr;
    PictureButton* iConfirm = nullptr;
    PictureButton* iLoad = nullptr;

signals:
    // The chosen career loaded and its control center opened.
    void careerLoaded();

private:
    // The chosen saved game's file name; empty when none is chosen.
    QString chosenFile() const;
    void fileChosen();
    // The agent and cash go back to their texts before any file was chosen.
    void clearPreview();
    void deleteClicked();
    void confirmClicked();
};
