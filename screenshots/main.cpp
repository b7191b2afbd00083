// Renders every registered window into a PNG file named after it.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "shell/Bas_File_Access.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTimer>
#include <cstdio>

ScreenshotScene::ScreenshotScene(const char* sceneName, std::function<QWidget*()> build)
    : name(sceneName), make(std::move(build))
{
    Screenshot_Scenes().push_back(this);
}

std::vector<ScreenshotScene*>& Screenshot_Scenes()
{
    static std::vector<ScreenshotScene*> scenes;
    return scenes;
}

int main(int argc, char** argv)
{
    QStandardPaths::setTestModeEnabled(true);   // keep the player's own settings out of the pictures
    QApplication app(argc, argv);
    Setup_Application();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("screenshots");
    QDir().mkpath(folder);
    int failures = 0;
    for (ScreenshotScene* scene : Screenshot_Scenes()) {
        Game().Reset();
        QWidget* window = scene->make();
        if (!window) {
            ++failures;
            continue;
        }
        window->show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString file = folder + QLatin1Char('/') + QLatin1String(scene->name) + QStringLiteral(".png");
        if (!window->grab().save(file))
            ++failures;
        std::printf("%s\n", qPrintable(file));
        window->hide();
        window->deleteLater();
        QCoreApplication::processEvents();
    }
    return failures == 0 ? 0 : 1;
}
