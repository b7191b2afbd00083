#pragma once
// What the two lookup windows share: a target box with its arrows, the LOOK UP button and a result
// panel of five name and value rows. They differ in the value rows' design captions and in which
// values a lookup fills.

#include "core/GameState.h"
#include "ui/toolWindow.h"

class PictureButton;
class QLabel;
class QLineEdit;
class QWidget;

class LookupWindow : public ToolWindow {
    Q_OBJECT
public:
    // The design captions of lHostname, lMoney and lFilecount, which stay wherever a lookup does
    // not write.
    struct Captions {
        const char* hostname;
        const char* money;
        const char* filecount;
    };

    LookupWindow(const QString& className, const Captions& captions, QWidget* parent = nullptr);

    // Resolves the target and shows what this lookup reveals of the server.
    void lookUp();

    ServerRecord CurrentServer;
    int ListPos = 0;

    QLineEdit* txtTarget = nullptr;
    PictureButton* lo = nullptr;
    PictureButton* ko = nullptr;
    PictureButton* Image7 = nullptr;
    QWidget* Box = nullptr;
    QLabel* lIPAddress = nullptr;
    QLabel* lHostname = nullptr;
    QLabel* lMoney = nullptr;
    QLabel* lTracetime = nullptr;
    QLabel* lFilecount = nullptr;

protected:
    // Writes the found server's values into the value rows this lookup reveals.
    virtual void fillValues(const ServerRecord& server) = 0;
};
