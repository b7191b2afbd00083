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
    // The design captions of the host name, balance and file count values, which stay wherever a lookup does
    // not write.
    struct Captions {
        const char* hostName;
        const char* balance;
        const char* fileCount;
    };

    LookupWindow(const QString& className, const Captions& captions, QWidget* parent = nullptr);

    // Resolves the target and shows what this lookup reveals of the server.
    void lookUp();

    ServerRecord currentServer;
    int dataListPosition = 0;

    QLineEdit* targetBox = nullptr;
    PictureButton* previousTargetButton = nullptr;
    PictureButton* nextTargetButton = nullptr;
    PictureButton* lookUpButton = nullptr;
    QWidget* resultPanel = nullptr;
    QLabel* addressValue = nullptr;
    QLabel* hostNameValue = nullptr;
    QLabel* balanceValue = nullptr;
    QLabel* traceTimeValue = nullptr;
    QLabel* fileCountValue = nullptr;

protected:
    // Writes the found server's values into the value rows this lookup reveals.
    virtual void fillValues(const ServerRecord& server) = 0;
};
