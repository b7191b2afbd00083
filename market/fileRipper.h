#pragma once
// The File Ripper: takes the file selected on a server into its memory (heldFile), so the file can be
// sold at the Dark Market after the server is left.

#include "ui/toolWindow.h"

#include <QString>

class PictureButton;
class QLabel;

class FileRipper : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "sFileRipper";
    explicit FileRipper(QWidget* parent = nullptr);

    // What the window shows when it opens: the selected file, ready to copy, or nothing.
    void showSelectedFile();
    // Shows both stored-file notes.
    void showStoredFileNotes();
    // Hides the notes and the copy button; "No File Selected".
    void hideStoredFileNotes();
    // COPY FILE: the shown file goes into memory.
    void copyFile();
    // The held file was sold: the name and notes stay until the window closes, but the copy button
    // goes, so the sold file cannot be copied and sold again.
    void fileSold();

    // True while the window is open and shows its stored-file notes: the file it holds is offered
    // for sale.
    bool showsStoredFile() const;

    QLabel* notesBackdrop = nullptr;
    QLabel* fileNameLabel = nullptr;
    PictureButton* copyFileButton = nullptr;
    QLabel* storedNote = nullptr;
    QLabel* safeToDisconnectNote = nullptr;

protected:
    void openingSteps() override;

private:
    // The selected file the window shows, ready to copy.
    QString m_shownFile;
};

// The open File Ripper window, nullptr when none is open.
FileRipper* findFileRipper();
