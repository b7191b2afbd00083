#pragma once
// Scenes for `make screenshots`: each scene builds one window with representative content; the
// tool renders it into <folder>/<name>.png. A window family registers its scenes in its own file:
//
//   static ScreenshotScene s("frmStart", [] { return new StartupWindow; });

#include <QWidget>
#include <functional>
#include <vector>

struct ScreenshotScene {
    ScreenshotScene(const char* name, std::function<QWidget*()> make);
    const char* name;
    std::function<QWidget*()> make;
};

std::vector<ScreenshotScene*>& screenshotScenes();
