// An installed game's career, played from the installed program's folder: the data found in the
// share folder, a new career signed up through the main menu, saved on leaving into the user's
// data folder and loaded back through the load box. Prints each failed check; exit code 1 on any.
// Arguments: the expected data folder and the expected saved folder.
#include "core/GameState.h"
#include "core/ProgramFolder.h"
#include "persist/SavedFolder.h"
#include "persist/SavedGame.h"
#include "shell/appDesktop.h"
#include "shell/controlCenter.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/signUpBox.h"
#include "shell/windowRegistry.h"
#include "ui/appSetup.h"
#include "ui/pictureButton.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {

// Every failed check adds one here instead of ending the run, so one run reports all failures;
// main exits 1 when this is above zero.
int failures = 0;

void check(bool ok, const QString& what)
{
    if (!ok) {
        std::fprintf(stderr, "FAILED: %s\n", qPrintable(what));
        ++failures;
    }
}

// The press lands four pixels in from the widget's corner; processEvents then handles what the
// click posted before the caller reads the result.
void click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(4, 4));
    QCoreApplication::processEvents();
}

// A control center that was closed but not yet deleted is hidden and so is skipped; returns null
// when no visible one exists.
ControlCenter* controlCenter()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* center = qobject_cast<ControlCenter*>(widget); center && center->isVisible())
            return center;
    return nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    // The platform is fixed when QApplication is built, so this must be set before the next line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    nameApplication();
    setupApplication();
    setWindowDescriptions(registeredWindows());
    // Exits with 2 for wrong arguments, kept apart from 1, which means a check failed.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <data folder> <saved folder>\n", argv[0]);
        return 2;
    }
    // Both sides of each folder comparison go through cleanPath, so a trailing slash or a "." part
    // does not make equal folders differ.
    const QString dataFolder = QDir::cleanPath(QString::fromLocal8Bit(argv[1]));
    const QString savedFolder = QDir::cleanPath(QString::fromLocal8Bit(argv[2]));
    setDesktop(&AppDesktop::instance());

    check(QDir::cleanPath(ProgramFolder::programFolder()) == dataFolder,
          QStringLiteral("data folder is %1").arg(ProgramFolder::programFolder()));
    check(QDir::cleanPath(SavedFolder::folderPath()) == savedFolder,
          QStringLiteral("saved folder is %1").arg(SavedFolder::folderPath()));

    AppDesktop::instance().showMainMenu();
    MainMenu* menu = AppDesktop::instance().menuWindow();
    // The saved folder must exist as soon as the main menu is shown, before any career is saved.
    check(menu && QFileInfo(savedFolder).isDir(), QStringLiteral("the main menu made the saved folder"));
    if (!menu)
        return 1;

    // The player reads every letter that waits for an answer and presses ENTER.
    QTimer reader;
    // A zero-interval timer fires each time events are processed, including inside the event loop
    // of a box that waits for an answer, so such a box gets its ENTER and the code that opened it
    // goes on.
    QObject::connect(&reader, &QTimer::timeout, [] {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<MessageBox*>(widget); box && box->isVisible())
                QTest::keyClick(box, Qt::Key_Return);
    });
    reader.start(0);

    click(menu->entryButtons[1]);
    menu->signUpBox->codenameField->setText(QStringLiteral("wanderer"));
    menu->signUpBox->locationField->setText(QStringLiteral("Lisbon"));
    menu->signUpBox->emailField->setText(QStringLiteral("wanderer@mail.net"));
    click(menu->signUpBox->submitButton);
    // The three connection ticks are called directly, in this order, instead of waiting for their
    // timers; the control center is looked for only after them.
    menu->signUpBox->connectedTick();
    menu->signUpBox->sentTick();
    menu->signUpBox->receivedTick();
    QCoreApplication::processEvents();
    check(controlCenter() != nullptr, QStringLiteral("the control center opened"));
    check(QFileInfo::exists(savedFolder + QStringLiteral("/wanderer.tvr"))
              && QFileInfo::exists(savedFolder + QStringLiteral("/wanderer.msk")),
          QStringLiteral("the new career was saved"));
    // The world came from the installed word list: the first posts named servers.
    check(!gameState().serverTable[1].address.trimmed().isEmpty(), QStringLiteral("servers were generated"));

    // A distinctive cash value set before leaving; it is set to 0 before the load, so only the
    // saved file can bring 4321 back.
    gameState().agentProfile.cash = 4321;
    if (ControlCenter* center = controlCenter()) {
        QTest::keyClick(center, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    // Windows removed with deleteLater are destroyed here rather than on a later return to the
    // event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    check(controlCenter() == nullptr, QStringLiteral("the control center closed"));

    gameState().agentProfile.cash = 0;
    click(menu->entryButtons[2]);
    // The list is searched for the exact file name; the check expects one match.
    const QList<QListWidgetItem*> items
        = menu->loadBox->savedGamesList->findItems(QStringLiteral("wanderer.tvr"), Qt::MatchExactly);
    check(items.size() == 1, QStringLiteral("the load box lists the career"));
    if (items.size() == 1) {
        // The item is clicked at the centre of its rectangle in the viewport, which selects it
        // before the load button is pressed.
        QTest::mouseClick(menu->loadBox->savedGamesList->viewport(), Qt::LeftButton, {},
                          menu->loadBox->savedGamesList->visualItemRect(items.first()).center());
        click(menu->loadBox->loadButton);
    }
    check(controlCenter() != nullptr, QStringLiteral("the loaded career opened the control center"));
    check(
        gameState().agentProfile.codename == QStringLiteral("wanderer") && gameState().agentProfile.cash == 4321,
        QStringLiteral("loaded %1 with %2").arg(gameState().agentProfile.codename).arg(gameState().agentProfile.cash));
    // The desktop set at the start is cleared before the application object is destroyed.
    setDesktop(nullptr);
    return failures == 0 ? 0 : 1;
}
