// The game played through its real windows from start-up on, as a player does: clicks and keys on
// the windows, the timers' tick handlers called by hand, the random draws scripted post by post,
// every letter that waits answered with ENTER.
#include "controlCenterDesktop.h"

#include "core/Random.h"
#include "market/darkMarket.h"
#include "market/fileRipper.h"
#include "market/hardwareShop.h"
#include "market/softwareShop.h"
#include "persist/scrambledFiles.h"
#include "shell/controlCenter.h"
#include "shell/loadBox.h"
#include "shell/mainMenu.h"
#include "shell/messageBox.h"
#include "shell/signUpBox.h"
#include "shell/startupWindow.h"
#include "shell/toolsMenu.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "tools/connectionWindow.h"
#include "tools/passwordCrackerWindow.h"
#include "tools/serverFilesWindow.h"
#include "ui/caughtScreen.h"
#include "ui/pictureButton.h"
#include "ui/toolWindow.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTextBlock>
#include <QTimer>

class RoadTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        copyRealDataFolder();
        setDesktop(&desk);
        // The player answers every waiting letter and clicks the caught screen away.
        QObject::connect(&player, &QTimer::timeout, [this] {
            for (QWidget* widget : QApplication::topLevelWidgets()) {
                if (!widget->isVisible())
                    continue;
                if (auto* box = qobject_cast<MessageBox*>(widget))
                    QTest::keyClick(box, Qt::Key_Return);
                else if (auto* caught = qobject_cast<CaughtScreen*>(widget)) {
                    ++caughtScreens;
                    QTest::mouseClick(caught->clickTarget, Qt::LeftButton);
                }
            }
        });
        player.start(0);
    }
    void TearDown() override
    {
        player.stop();
        deleteWindows<ToolWindow>();
        deleteWindows<ControlCenter>();
        deleteWindows<MainMenu>();
        deleteWindows<StartupWindow>();
        setDesktop(&recorder);
        GameFixture::TearDown();
    }

    // Start-up window, its timer, the main menu.
    MainMenu* startUp()
    {
        auto* start = new StartupWindow;
        start->show();
        start->showMainMenuTick();
        flushDeletes();
        return ControlCenterDesktop::app().menuWindow();
    }

    // NEW AGENT, the three fields, SUBMIT and the three timers of the sign-up.
    ControlCenter* signUp(MainMenu* menu, const QString& codename)
    {
        clickControl(menu->entryButtons[1]);
        for (QLineEdit* field :
             {menu->signUpBox->codenameField, menu->signUpBox->locationField, menu->signUpBox->emailField}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClicks(field,
                             field == menu->signUpBox->codenameField ? codename : QStringLiteral("x") + codename);
        }
        clickControl(menu->signUpBox->submitButton);
        menu->signUpBox->connectedTick();
        menu->signUpBox->sentTick();
        menu->signUpBox->receivedTick();
        QCoreApplication::processEvents();
        return ControlCenter::current();
    }

    // Unfolds the control center's list that holds the entry and clicks it.
    static void openFromToolsList(ControlCenter* center, const QString& entry)
    {
        for (int image = 1; image <= 2; ++image) {
            clickControl(center->menuButtons[image]);
            const int at = center->toolsMenu->entries().indexOf(entry);
            if (at >= 0) {
                clickControl(center->toolsMenu->entryButtons[at + 1]);
                return;
            }
        }
        ADD_FAILURE() << "no tools list entry " << qPrintable(entry);
    }

    // The open window of that class. A window takes the keyboard as it opens, which a window
    // manager grants a moment later; the player acts on it once it has, so its activation steps
    // (the cracker selects its target box, the files window shows its count) come first here too.
    template <class W> static W* shown()
    {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* w = qobject_cast<W*>(widget); w && w->isVisible()) {
                EXPECT_TRUE(QTest::qWaitFor([w] { return w->isActiveWindow(); }, 1000))
                    << w->metaObject()->className() << " never took the keyboard";
                return w;
            }
        }
        return nullptr;
    }
    static PasswordCrackerWindow* cracker() { return shown<PasswordCrackerWindow>(); }

    static void type(QLineEdit* box, const QString& text)
    {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, text);
    }

    // Steps a box through the data list with its arrow until it shows the wanted text.
    static bool arrowTo(QWidget* arrow, QLineEdit* box, const QString& wanted)
    {
        for (int step = 0; step < 40 && box->text() != wanted; ++step)
            clickControl(arrow);
        return box->text() == wanted;
    }

    // The draws of a world where nothing happens: news selector 39 and hacker selector 23 post
    // nothing, so the clock can run for hours without making servers.
    static std::vector<double> quietWorld() { return std::vector<double>(400, 0.99); }

    // The draws of a hacker post of selector 1 ("Hacker Challenge ... They are at " + address)
    // naming one new server at that address with a password of eight drawn letters, holding the
    // most the agent's cash allows, with no file or, given fileDraw, one file (the draw that picks
    // it), and the shortest trace time the agent's record allows.
    static std::vector<double> hackerPost(const std::array<int, 4>& address, const QString& password,
                                          double fileDraw = -1)
    {
        std::vector<double> draws{0.0}; // the selector
        for (int field : address)
            draws.push_back((field - 1) / 254.0);
        draws.insert(draws.end(), {0, 0, 0, 0, 0, 0, 0}); // the record's own address, the host name
        draws.push_back(0.9999);                          // the balance
        draws.push_back(1.0 / 7);                         // a password of drawn letters
        for (QChar letter : password)
            draws.push_back((letter.unicode() - 'a' + 0.5) / 26);
        if (fileDraw < 0) {
            draws.push_back(0); // no file
        } else {
            draws.push_back(0.4); // one file
            draws.push_back(fileDraw);
        }
        draws.push_back(0); // the trace time
        return draws;
    }

    static void append(std::vector<double>& draws, const std::vector<double>& more)
    {
        draws.insert(draws.end(), more.begin(), more.end());
    }

    // The clock runs on to the hour in the afternoon of the first day; its next tick makes the
    // hacker post of these draws.
    void runClockToHackerPost(ControlCenter* center, int hour, const std::vector<double>& post)
    {
        clearRandomDraws();
        queueRandomDraws(quietWorld());
        const GameClockRecord& clock = game.gameClock;
        for (int tick = 0; tick < 720 && !(clock.hour == hour && clock.minute == 0); ++tick)
            center->clockTick();
        ASSERT_EQ(clock.day, 1);
        ASSERT_TRUE(clock.afternoon);
        ASSERT_EQ(clock.hour, hour);
        clearRandomDraws();
        queueRandomDraws(post);
        queueRandomDraws(quietWorld());
        center->clockTick();
    }

    // The software shop: the entry selected in its list, UPGRADE.
    static void buySoftware(ControlCenter* center, const QString& entry)
    {
        openFromToolsList(center, QStringLiteral("Software"));
        SoftwareShop* shop = shown<SoftwareShop>();
        ASSERT_NE(shop, nullptr);
        const QList<QListWidgetItem*> items = shop->toolList->findItems(entry, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1);
        QTest::mouseClick(shop->toolList->viewport(), Qt::LeftButton, {},
                          shop->toolList->visualItemRect(items.first()).center());
        ASSERT_EQ(shop->toolNameLabel->text(), entry);
        const qint32 cash = gameState().agentProfile.cash;
        const qint32 price = shop->priceLabel->text().toInt();
        clickControl(shop->buyButton);
        flushDeletes();
        EXPECT_EQ(shown<SoftwareShop>(), nullptr);
        EXPECT_EQ(gameState().agentProfile.cash, cash - price);
    }

    // The value a stealable file of the data folder is sold for the first time: its first line.
    qint32 fileValue(const QString& name) const
    {
        const QList<QByteArray> lines = readRaw(QStringLiteral("id/files/") + name).split('\n');
        return lines.first().trimmed().toInt();
    }

    static QString dotted(const std::array<int, 4>& address)
    {
        return QStringLiteral("%1.%2.%3.%4").arg(address[0]).arg(address[1]).arg(address[2]).arg(address[3]);
    }

    // The server at that address in the server table.
    ServerRecord server(const QString& ip) const
    {
        for (int slot = 1; slot <= ServerTableSize; ++slot) {
            if (game.serverTable[slot].address == ip)
                return game.serverTable[slot];
        }
        ADD_FAILURE() << "no server " << qPrintable(ip);
        return {};
    }

    // The test keeps the game's time: the control center's own timers would add minutes and trace
    // seconds at the pace of the machine running the test.
    static void holdRealTime(ControlCenter* center)
    {
        center->clockTimer.stop();
        center->traceTimer.stop();
        center->autosaveTimer.stop();
    }

    static void closeTool(ToolWindow* window)
    {
        clickControl(window->closeCrossButton);
        flushDeletes();
    }

    // The player opens the hacker board, opens its newest post and double-clicks the address in it,
    // which notes the address in the data list.
    void noteAddressFromNewestHackerPost(ControlCenter* center, const QString& address)
    {
        openFromToolsList(center, QStringLiteral("Hacker Server"));
        BoardWindow* board = shown<BoardWindow>();
        ASSERT_NE(board, nullptr);
        ASSERT_GT(board->entryList->count(), 0);
        const QList<ToolWindow*> before = openToolWindows(QStringLiteral("sNewsView"));
        const QPoint row = board->entryList->visualItemRect(board->entryList->item(0)).center();
        QTest::mouseClick(board->entryList->viewport(), Qt::LeftButton, {}, row);
        QTest::mouseDClick(board->entryList->viewport(), Qt::LeftButton, {}, row);
        NewsViewer* post = nullptr;
        for (ToolWindow* window : openToolWindows(QStringLiteral("sNewsView"))) {
            if (!before.contains(window))
                post = qobject_cast<NewsViewer*>(window);
        }
        ASSERT_NE(post, nullptr);
        QCoreApplication::processEvents();
        const int at = static_cast<int>(post->textBox->toPlainText().indexOf(address));
        ASSERT_GE(at, 0) << qPrintable(post->textBox->toPlainText());
        // The middle of the address's third character.
        QTextCursor from(post->textBox->document());
        from.setPosition(at + 2);
        QTextCursor to(post->textBox->document());
        to.setPosition(at + 3);
        const QPoint middle((post->textBox->cursorRect(from).x() + post->textBox->cursorRect(to).x()) / 2,
                            post->textBox->cursorRect(from).center().y());
        ASSERT_TRUE(post->textBox->viewport()->rect().contains(middle));
        QTest::mouseClick(post->textBox->viewport(), Qt::LeftButton, {}, middle);
        QTest::mouseDClick(post->textBox->viewport(), Qt::LeftButton, {}, middle);
        EXPECT_TRUE(game.dataList.contains(address)) << qPrintable(game.dataList.join(QLatin1Char('|')));
        closeTool(post);
        closeTool(board);
    }

    // The cracker takes the address from the data list with its arrow and finds the password,
    // which it notes in the data list.
    void crack(const ServerRecord& target)
    {
        ControlCenter* center = ControlCenter::current();
        ASSERT_NE(center, nullptr);
        openFromToolsList(center, QStringLiteral("Pass Cracker"));
        PasswordCrackerWindow* crack = cracker();
        ASSERT_NE(crack, nullptr);
        ASSERT_TRUE(arrowTo(crack->nextTargetButton, crack->targetBox, target.address));
        clickControl(crack->crackButton);
        for (int tick = 0; tick < 2000 && crack->crackTimer.isActive(); ++tick)
            crack->crackTick();
        ASSERT_TRUE(game.dataList.contains(target.password)) << qPrintable(game.dataList.join(QLatin1Char('|')));
        closeTool(crack);
    }

    // The connection with address and password from the data-list arrows, then the transfer of
    // the balance with the bank code. Leaves the connection open.
    ConnectionWindow* connectAndTransfer(const ServerRecord& target)
    {
        ControlCenter* center = ControlCenter::current();
        EXPECT_NE(center, nullptr);
        if (!center)
            return nullptr;
        const qint32 cashBefore = game.agentProfile.cash;
        const qint32 ownedBefore = game.agentProfile.ownedServers;
        clickControl(center->menuButtons[3]);
        ConnectionWindow* connect = shown<ConnectionWindow>();
        EXPECT_NE(connect, nullptr);
        if (!connect)
            return nullptr;
        EXPECT_TRUE(arrowTo(connect->nextTargetButton, connect->targetBox, target.address));
        QTest::keyClick(connect->targetBox, Qt::Key_Return);
        EXPECT_TRUE(arrowTo(connect->nextPasswordButton, connect->passwordBox, target.password));
        QTest::keyClick(connect->passwordBox, Qt::Key_Return);
        EXPECT_TRUE(connect->connectedPanel->isVisible());
        clickControl(connect->bankBalanceIcon);
        clickControl(connect->transferButton);
        type(connect->bankCodeBox, QStringLiteral("604938"));
        clickControl(connect->confirmTransferButton);
        connect->finishTransfer();
        EXPECT_EQ(game.agentProfile.cash, cashBefore + target.balance);
        EXPECT_EQ(game.agentProfile.ownedServers, ownedBefore + 1);
        return connect;
    }

    ControlCenterDesktop desk;
    RecordingSoundDevice sound;
    QTimer player;
    int caughtScreens = 0;
};

TEST_F(RoadTest, CaughtByTheTraceTheCareerGoesBackToTheMenuWithoutASave)
{
    queueRandomDraws(std::vector<double>(40, 0.0));
    MainMenu* menu = startUp();
    ASSERT_NE(menu, nullptr);
    ASSERT_TRUE(menu->isVisible());
    ControlCenter* center = signUp(menu, QStringLiteral("ghost"));
    ASSERT_NE(center, nullptr);
    // Hidden, not minimised, while the career runs: nothing in the menu can reach it.
    EXPECT_TRUE(menu->isHidden());
    EXPECT_FALSE(menu->isMinimized());
    const QByteArray savedAtSignUp = readRaw(QStringLiteral("saved/ghost.tvr"));
    ASSERT_FALSE(savedAtSignUp.isEmpty());
    const QString target = game.serverTable[1].address;
    ASSERT_FALSE(target.isEmpty());

    openFromToolsList(center, QStringLiteral("Pass Cracker"));
    PasswordCrackerWindow* crack = cracker();
    ASSERT_NE(crack, nullptr);
    crack->targetBox->setFocus();
    crack->targetBox->selectAll();
    QTest::keyClicks(crack->targetBox, target);
    clickControl(crack->crackButton);
    game.agentProfile.cash = 123456; // what the career earned since its last save

    // The trace runs out before the cracker is done: the caught screen, then the main menu.
    for (int tick = 0; tick < 400 && ControlCenter::current(); ++tick)
        center->traceTick();
    flushDeletes();
    EXPECT_EQ(caughtScreens, 1);
    EXPECT_EQ(ControlCenter::current(), nullptr);
    EXPECT_EQ(cracker(), nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(menu->isMinimized());
    EXPECT_EQ(readRaw(QStringLiteral("saved/ghost.tvr")), savedAtSignUp);
}

TEST_F(RoadTest, BreakInsPayForTheToolsAFileIsSoldAndTheCareerIsSavedAndLoadsBack)
{
    // Five targets: the sign-up's hacker post names the first, the clock's hacker posts at 2, 5, 8
    // and 10 in the afternoon the others. Each holds the most its post allows, six tenths of the
    // cash at that moment; the last holds a file.
    const std::array<std::array<int, 4>, 5> addresses{
        {{17, 203, 4, 255}, {80, 12, 9, 1}, {122, 7, 33, 64}, {190, 45, 2, 17}, {203, 9, 140, 88}}};
    const QStringList passwords{QStringLiteral("kestrels"), QStringLiteral("bandwith"), QStringLiteral("lowtides"),
                                QStringLiteral("quarries"), QStringLiteral("zerolith")};
    const int postHours[] = {0, 2, 5, 8, 10};

    std::vector<double> draws(8, 0.0); // chat users, market files, the first save
    append(draws, hackerPost(addresses[0], passwords[0]));
    append(draws, quietWorld());
    queueRandomDraws(draws);
    MainMenu* menu = startUp();
    ASSERT_NE(menu, nullptr);
    ControlCenter* center = signUp(menu, QStringLiteral("ghost"));
    ASSERT_NE(center, nullptr);
    holdRealTime(center);
    ASSERT_EQ(game.agentProfile.cash, 2000);
    if (NewsViewer* letter = shown<NewsViewer>())
        closeTool(letter); // the welcome letter, read

    // Four break-ins, each from the newest hacker post: noted, cracked, connected, transferred,
    // disconnected.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            runClockToHackerPost(center, postHours[i], hackerPost(addresses[i], passwords[i]));
        const ServerRecord target = server(dotted(addresses[i]));
        ASSERT_EQ(target.password, passwords[i]);
        noteAddressFromNewestHackerPost(center, target.address);
        crack(target);
        ConnectionWindow* connect = connectAndTransfer(target);
        ASSERT_NE(connect, nullptr);
        clickControl(connect->disconnectButton);
        EXPECT_EQ(connect->statusLabel->text(), QStringLiteral("Not Connected"));
        closeTool(connect);
    }
    EXPECT_EQ(game.agentProfile.cash, 13107); // 2000, 3200, 5120, 8192

    // The cash pays for the File Ripper and the Dark Market, which join the tools lists.
    buySoftware(center, QStringLiteral("File Ripper"));
    buySoftware(center, QStringLiteral("Dark Market"));
    EXPECT_TRUE(game.ownedTools.fileRipper);
    EXPECT_TRUE(game.ownedTools.darkMarket);
    EXPECT_EQ(game.agentProfile.cash, 13107 - 3000 - 5000);

    // The fifth break-in, at a server that holds a file.
    runClockToHackerPost(center, postHours[4], hackerPost(addresses[4], passwords[4], 0.0));
    const ServerRecord target = server(dotted(addresses[4]));
    ASSERT_EQ(target.fileCount, 1);
    const QString file = target.firstFile.trimmed();
    ASSERT_FALSE(file.isEmpty());
    noteAddressFromNewestHackerPost(center, target.address);
    crack(target);
    ConnectionWindow* connect = connectAndTransfer(target);
    ASSERT_NE(connect, nullptr);

    // The connection's files picture opens the server's files; a click selects the one on offer.
    ASSERT_TRUE(connect->filesIcon->isVisible());
    clickControl(connect->filesIcon);
    ServerFilesWindow* files = shown<ServerFilesWindow>();
    ASSERT_NE(files, nullptr);
    ASSERT_TRUE(files->firstFileButton->isVisible());
    clickControl(files->firstFileButton);
    EXPECT_TRUE(files->selectionMarker->isVisible());
    EXPECT_EQ(files->fileCountLabel->text(), QStringLiteral("File #1 Selected"));
    EXPECT_EQ(game.selectedFile, file);

    // The File Ripper copies it; then the server can be left without losing the file.
    openFromToolsList(center, QStringLiteral("File Ripper"));
    FileRipper* ripper = shown<FileRipper>();
    ASSERT_NE(ripper, nullptr);
    EXPECT_EQ(ripper->fileNameLabel->text(), file);
    ASSERT_TRUE(ripper->copyFileButton->isVisible());
    clickControl(ripper->copyFileButton);
    EXPECT_TRUE(ripper->storedNote->isVisible());
    EXPECT_TRUE(ripper->safeToDisconnectNote->isVisible());
    EXPECT_EQ(game.heldFile, file);
    clickControl(connect->disconnectButton);
    flushDeletes();
    EXPECT_EQ(shown<ServerFilesWindow>(), nullptr);
    closeTool(connect);
    EXPECT_EQ(game.heldFile, file);

    // The Dark Market offers it at its full value, never sold before, and sells it.
    openFromToolsList(center, QStringLiteral("Dark Market"));
    DarkMarket* market = shown<DarkMarket>();
    ASSERT_NE(market, nullptr);
    market->sellPanelTick();
    EXPECT_EQ(market->offeredFileLabel->text(), file);
    const qint32 value = fileValue(file);
    ASSERT_GT(value, 0);
    EXPECT_EQ(market->sellPriceLabel->text(), QString::number(value));
    ASSERT_TRUE(market->sellFileButton->isVisible());
    const qint32 cashBeforeSale = game.agentProfile.cash;
    clickControl(market->sellFileButton);
    EXPECT_EQ(game.agentProfile.cash, cashBeforeSale + value);
    EXPECT_TRUE(game.heldFile.isEmpty());
    EXPECT_TRUE(game.selectedFile.isEmpty());
    market->sellPanelTick();
    EXPECT_EQ(market->offeredFileLabel->text(), QStringLiteral("No File Selected"));
    const QStringList sold{QStringLiteral("soldfile:") + file.toLower()};
    const QByteArray ledger = readRaw(QStringLiteral("saved/ghost.tvs"));
    EXPECT_EQ(decodedLines(ledger), sold);
    closeTool(market);
    closeTool(ripper);

    // A faster processor from the hardware shop: the first offer the cash pays for.
    openFromToolsList(center, QStringLiteral("Hardware"));
    HardwareShop* shop = shown<HardwareShop>();
    ASSERT_NE(shop, nullptr);
    qint32 speed = 0;
    qint32 price = 0;
    for (int row = 0; row < shop->processorList->count() && speed == 0; ++row) {
        const QStringList parts = shop->processorList->item(row)->text().split(QStringLiteral(" Mhz - $"));
        if (parts.size() == 2 && parts[0].toInt() > 100 && parts[1].toInt() <= game.agentProfile.cash) {
            speed = parts[0].toInt();
            price = parts[1].toInt();
            QTest::mouseClick(shop->processorList->viewport(), Qt::LeftButton, {},
                              shop->processorList->visualItemRect(shop->processorList->item(row)).center());
        }
    }
    ASSERT_GT(speed, 0);
    clickControl(shop->buyButton);
    EXPECT_EQ(game.agentProfile.processorSpeed, speed);
    const qint32 cash = 13107 - 3000 - 5000 + target.balance + value - price;
    EXPECT_EQ(game.agentProfile.cash, cash);

    // SAVE GAME: the saved cash; the ledger as the sale left it.
    clickControl(center->menuButtons[5]);
    EXPECT_TRUE(
        decodedLines(readRaw(QStringLiteral("saved/ghost.tvr"))).contains(QStringLiteral("score:%1").arg(cash)));
    EXPECT_EQ(readRaw(QStringLiteral("saved/ghost.tvs")), ledger);

    // ESCAPE back to the menu, LOAD AGENT.
    QTest::keyClick(center, Qt::Key_Escape);
    flushDeletes();
    ASSERT_EQ(ControlCenter::current(), nullptr);
    game.agentProfile.cash = 0;
    game.agentProfile.ownedServers = 0;
    game.agentProfile.processorSpeed = 0;
    clickControl(menu->entryButtons[2]);
    QListWidget* saved = menu->loadBox->savedGamesList;
    const QList<QListWidgetItem*> items = saved->findItems(QStringLiteral("ghost.tvr"), Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1);
    QTest::mouseClick(saved->viewport(), Qt::LeftButton, {}, saved->visualItemRect(items.first()).center());
    clickControl(menu->loadBox->loadButton);
    ASSERT_NE(ControlCenter::current(), nullptr);
    holdRealTime(ControlCenter::current());
    EXPECT_EQ(game.agentProfile.cash, cash);
    EXPECT_EQ(game.agentProfile.processorSpeed, speed);
    EXPECT_EQ(game.agentProfile.ownedServers, 5);
    EXPECT_TRUE(game.ownedTools.fileRipper);
    EXPECT_TRUE(game.ownedTools.darkMarket);
    const QStringList mask = decodedLines(readRaw(QStringLiteral("saved/ghost.msk")));
    for (const auto& address : addresses)
        EXPECT_TRUE(mask.contains(QStringLiteral("crackedip:") + dotted(address)))
            << qPrintable(mask.join(QLatin1Char('|')));
    EXPECT_EQ(readRaw(QStringLiteral("saved/ghost.tvs")), ledger);
}
