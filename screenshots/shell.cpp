// Scenes of the desktop shell's windows.
#include "screenshots/screenshots.h"

#include "shell/aMenu.h"
#include "shell/frmStart.h"

static ScreenshotScene startScene("frmStart", [] {
    auto* window = new frmStart;
    window->Timer1.stop();
    return window;
});

static ScreenshotScene menuScene("aMenu", [] { return new aMenu; });
