// Message boxes on a real X server, for the desktop check run with and without a window manager:
// another window holds the keyboard, a box opens and must take it, and a key pressed on the X
// server (xdotool, to whatever window has the focus) must close the box and give the keyboard
// back. Each of ENTER, keypad Enter, SPACE and ESCAPE on a notice; a notice clicked away while another
// window has the keyboard, which keeps it; then ENTER on a waiting box.
// Exit 0 when every box closed by its key; otherwise says which did not and exits 1.
#include "shell/messageBox.h"
#include "shell/windowRegistry.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <cstdio>

namespace {

// Runs the event loop until the condition holds; false when five seconds pass first.
template <class Condition> bool waitFor(Condition condition)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    return true;
}

// A key pressed on the X server, as the player's keyboard does.
void pressKey(const char* key)
{
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QLatin1String(key)});
}

bool closed(const QPointer<MessageBox>& box)
{
    return box.isNull() || !box->isVisible();
}

int failed(const char* what, const char* key)
{
    std::printf("FAIL: %s (%s)\n", what, key);
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    setWindowDescriptions(registeredWindows());
    QWidget other;
    other.setWindowTitle(QStringLiteral("other"));
    other.resize(300, 200);
    other.show();
    other.activateWindow();
    if (!waitFor([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }))
        return failed("the other window never took the keyboard", "-");

    for (const char* key : {"Return", "KP_Enter", "space", "Escape"}) {
        QPointer<MessageBox> box = openMessageBox(QStringLiteral("Subject"), QStringLiteral("Text"), 0);
        if (!waitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }))
            return failed("the notice never took the keyboard", key);
        pressKey(key);
        if (!waitFor([&] { return closed(box); }))
            return failed("the notice stayed open", key);
        if (!waitFor([&] { return QGuiApplication::focusWindow() == other.windowHandle(); }))
            return failed("the keyboard did not go back to the other window", key);
        std::printf("notice closed by %s\n", key);
    }

    // The player leaves a box for another window and clicks the box away from there: the keyboard
    // stays with that window, so what is typed next goes into it.
    QLineEdit elsewhere;
    elsewhere.setWindowTitle(QStringLiteral("elsewhere"));
    elsewhere.move(400, 300);
    elsewhere.resize(300, 40);
    elsewhere.show();
    QPointer<MessageBox> left = openMessageBox(QStringLiteral("Left behind"), QStringLiteral("Text"), 0);
    if (!waitFor([&] { return QGuiApplication::focusWindow() == left->windowHandle(); }))
        return failed("the notice never took the keyboard", "-");
    elsewhere.activateWindow();
    if (!waitFor([&] { return QGuiApplication::focusWindow() == elsewhere.windowHandle(); }))
        return failed("the other window never took the keyboard back", "-");
    left->closeBox();
    if (!waitFor([&] { return closed(left); }))
        return failed("the notice stayed open", "a click");
    QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("k")});
    if (!waitFor([&] { return elsewhere.text() == QLatin1String("k"); }))
        return failed("the keyboard left the window it was in when the notice closed", "a click");
    std::printf("notice closed by a click while another window had the keyboard\n");

    bool focused = false;
    bool closedByKey = false;
    QTimer::singleShot(0, [&] {
        QPointer<MessageBox> box = qobject_cast<MessageBox*>(QApplication::activeModalWidget());
        focused = waitFor([&] { return box && QGuiApplication::focusWindow() == box->windowHandle(); });
        pressKey("Return");
        closedByKey = waitFor([&] { return closed(box); });
        if (box)
            box->closeBox();
    });
    openMessageBox(QStringLiteral("Welcome to Telvora"), QStringLiteral("Congratulations"), 92);
    if (!focused)
        return failed("the waiting box never took the keyboard", "Return");
    if (!closedByKey)
        return failed("the waiting box stayed open", "Return");
    std::printf("waiting box closed by Return\n");
    return 0;
}
