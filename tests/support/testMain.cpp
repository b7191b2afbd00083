// Test entry point: an application on the offscreen platform, then every GoogleTest case.
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <cstdio>

namespace {
// The offscreen platform complains about every raise() of a tool window; nothing else is dropped.
void quietMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("does not support raise()")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}
} // namespace

int main(int argc, char** argv)
{
    qInstallMessageHandler(quietMessages);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
