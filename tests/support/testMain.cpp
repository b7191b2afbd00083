// Test entry point: an application on the offscreen platform (or, for the desktop checks, the one
// ZL_TEST_PLATFORM names), then every GoogleTest case.
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"

#include <QApplication>
#include <QStandardPaths>
#include <cstdio>
#include <gtest/gtest.h>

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
    qputenv("QT_QPA_PLATFORM",
            qEnvironmentVariableIsEmpty("ZL_TEST_PLATFORM") ? QByteArray("offscreen") : qgetenv("ZL_TEST_PLATFORM"));
    QStandardPaths::setTestModeEnabled(true);
    QApplication app(argc, argv);
    setupApplication();
    setWindowDescriptions(registeredWindows());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
