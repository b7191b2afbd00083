// Renders every registered window into PNG files named after it.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "core/Random.h"
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <cstdio>
#include <set>

ScreenshotScene::ScreenshotScene(const char* sceneName, std::function<QWidget*()> build)
    : name(sceneName),
      make(std::move(build))
{
    screenshotScenes().push_back(this);
}

std::vector<ScreenshotScene*>& screenshotScenes()
{
    static std::vector<ScreenshotScene*> scenes;
    return scenes;
}

namespace {

// A scene belongs to a window when it is named after it ("sServer", "sServer-news").
bool sceneOf(const char* window, const char* scene)
{
    const QLatin1String name(window);
    const QLatin1String sceneName(scene);
    return sceneName == name || sceneName.startsWith(name + QLatin1Char('-'));
}

bool render(const QString& folder, const char* name, const std::function<QWidget*()>& make)
{
    gameState().reset();
    // The same draws in every run, so the pictures change only when the game does.
    clearRandomDraws();
    fixRandomSeeds(1);
    QWidget* window = make();
    if (!window)
        return false;
    window->show();
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    const QString file = folder + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png");
    const bool saved = window->grab().save(file);
    std::printf("%s\n", qPrintable(file));
    window->hide();
    window->deleteLater();
    QCoreApplication::processEvents();
    return saved;
}

} // namespace

// Every registered window is rendered through its scenes, or bare when it has none; scene names
// after the folder render only those scenes.
int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true); // keep the player's own settings out of the pictures
    // The offscreen platform's own screen (800 pixels wide) is smaller than the main menu, which
    // would fit itself to it: the pictures are taken on a screen with room for every window, at two
    // device pixels to a pixel as well.
    QTemporaryFile roomyScreen;
    if (qEnvironmentVariable("QT_QPA_PLATFORM") == QLatin1String("offscreen") && roomyScreen.open()) {
        roomyScreen.write(R"({"screens": [{"name": "screenshots", "x": 0, "y": 0, "width": 2560, "height": 2048,
                                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
        roomyScreen.flush();
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(roomyScreen.fileName()));
    }
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    int failures = 0;
    if (argc > 2) {
        for (int i = 2; i < argc; ++i) {
            const QLatin1String wanted(argv[i]);
            bool found = false;
            for (const ScreenshotScene* scene : screenshotScenes()) {
                if (wanted == QLatin1String(scene->name)) {
                    found = true;
                    failures += render(folder, scene->name, scene->make) ? 0 : 1;
                }
            }
            if (!found) {
                std::fprintf(stderr, "no scene named %s\n", argv[i]);
                ++failures;
            }
        }
        return failures == 0 ? 0 : 1;
    }
    std::set<const ScreenshotScene*> rendered;
    for (const WindowDescription& entry : windowDescriptions()) {
        bool hasScene = false;
        for (const ScreenshotScene* scene : screenshotScenes()) {
            if (!sceneOf(entry.key, scene->name))
                continue;
            hasScene = true;
            rendered.insert(scene);
            if (!render(folder, scene->name, scene->make))
                ++failures;
        }
        if (!hasScene && !render(folder, entry.key, entry.build))
            ++failures;
    }
    for (const ScreenshotScene* scene : screenshotScenes()) {
        if (rendered.count(scene) == 0 && !render(folder, scene->name, scene->make))
            ++failures;
    }
    return failures == 0 ? 0 : 1;
}
