// Scenes of the tool window frame and the message box.
#include "screenshots/screenshots.h"

#include "shell/messageBox.h"
#include "ui/pictureStore.h"
#include "ui/toolWindow.h"

#include <QLabel>

static ScreenshotScene toolWindowScene("toolWindow", [] {
    // Only the title label is set on this bare frame, which is given its key as the constructor
    // argument.
    auto* window = new ToolWindow(QStringLiteral("toolWindow"));
    window->titleLabel->setText(QStringLiteral("Tool Window"));
    return window;
});

static ScreenshotScene xSayScene("xSay", [] {
    // The picture store is loaded before the box is constructed, the same order the control center
    // scenes use.
    PictureStore::instance().loadPictures();
    auto* box = new MessageBox;
    box->setMessage(QStringLiteral("Unable to Connect"),
                    QStringLiteral("Check you are using the correct IP Address or hostname"));
    return box;
});
