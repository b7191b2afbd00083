#pragma once
// The main menu's load box: the saved careers, the agent and cash of the one chosen, LOAD, and
// DELETE, which asks for a CONFIRM within a few seconds before the career's files go.

#include <QTimer>
#include <QWidget>

class PictureButton;
class QLabel;
class QListWidget;

class LoadBox : public QWidget {
    Q_OBJECT
public:
    explicit LoadBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows, and its buttons' pictures.
    void loadPictures();
    // Where the buttons come back to after a press.
    void rememberRestPositions();
    // Lists the saved games again; the file chosen stays chosen while it is there.
    void refreshFileList();
    // Loads the chosen career; without one, says so.
    void loadChosenCareer();

    QTimer deleteConfirmTimer; // the confirm image hides again
    void hideDeleteConfirm();

    QListWidget* savedGamesList = nullptr;
    QLabel* agentLabel = nullptr;
    QLabel* cashLabel = nullptr;
    PictureButton* deleteButton = nullptr;
    PictureButton* confirmDeleteButton = nullptr;
    PictureButton* loadButton = nullptr;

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
