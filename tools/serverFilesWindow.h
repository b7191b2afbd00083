#pragma once
// The server files window: the one or two files of the server the agent is connected to. The
// selected file is what the File Ripper copies; the Dark Market hides a file here once it sells
// it (firstFileOffered, secondFileOffered). The window lives only as long as the connection.

#include "core/GameState.h"
#include "core/WindowViews.h"
#include "ui/toolWindow.h"

class PictureButton;
class QFrame;
class QLabel;
class QWidget;

class ServerFilesWindow : public ToolWindow, public ServerFilesView {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xFiles";
    explicit ServerFilesWindow(QWidget* parent = nullptr);

    // Shows the entries still on offer and the count line.
    void showOfferedFiles();
    // Selects file 1 or 2 (marker, selectedFile, the File Ripper's copy dropped) or, with 0, nothing.
    void selectFile(int index);
    void closeServerFiles() override { close(); }
    void hideSoldFile(const QString& name) override;

    // The server as it was when the window opened.
    ServerRecord server;
    // True while file 1 (file 2) is still on offer; the Dark Market clears it when it sells one.
    bool firstFileOffered = true;
    bool secondFileOffered = true;

    QFrame* firstFileFrame = nullptr;
    QFrame* secondFileFrame = nullptr;
    PictureButton* firstFileButton = nullptr;
    PictureButton* secondFileButton = nullptr;
    QWidget* selectionMarker = nullptr;
    QLabel* fileCountLabel = nullptr;

protected:
    void openingSteps() override;
    void closingSteps() override;
    void windowActivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
