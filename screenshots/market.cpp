// Scenes of the shops, the File Ripper, the Dark Market and the chat window.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "market/chatWindow.h"
#include "market/darkMarket.h"
#include "market/fileRipper.h"
#include "market/hardwareShop.h"
#include "market/softwareShop.h"
#include "ui/pictureButton.h"
#include "world/newsViewer.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTimer>

namespace {

// Shown first, so the opening steps have filled the window before a scene changes it.
template <class W> W* opened(W* window)
{
    window->show();
    QCoreApplication::processEvents();
    return window;
}

} // namespace

static ScreenshotScene softwareScene("uSoftware", [] {
    // Cash is set before the shop opens, so its opening steps read this amount.
    gameState().agentProfile.cash = 4200;
    auto* shop = opened(new SoftwareShop);
    shop->toolList->setCurrentRow(1);
    return shop;
});

static ScreenshotScene softwareDescriptionScene("uSoftware-description", [] {
    auto* viewer = new NewsViewer;
    viewer->heading = QStringLiteral("Automatic Proxy");
    // Description 1 is paired by hand with the Automatic Proxy heading.
    viewer->bodyText = SoftwareShop::description(1);
    return viewer;
});

static ScreenshotScene hardwareScene("uHardware", [] {
    gameState().agentProfile.processorSpeed = 133;
    auto* shop = opened(new HardwareShop);
    shop->processorList->setCurrentRow(2);
    // The buy button is forced visible after opening, whatever the opening steps left it as.
    shop->buyButton->show();
    return shop;
});

static ScreenshotScene chatScene("xChat", [] {
    gameState().agentProfile.codename = QStringLiteral("Nightjar");
    auto* chat = new ChatWindow;
    chat->partnerNickname = QStringLiteral("d@rkfiber");
    // The partner nickname is set before opening. The chat lines are added after it, once the
    // window has been filled.
    opened(chat);
    const char* lines[] = {"Nightjar: hey",
                           "d@rkfiber: sup. you with the agency or what?",
                           "Nightjar: maybe",
                           "d@rkfiber: heard the news board has a fresh bank listed",
                           "Nightjar: got an address?",
                           "d@rkfiber: no freebies. i got rent like everyone else"};
    for (const char* line : lines)
        chat->addLine(QLatin1String(line));
    // The unsent reply sits in the line box as typed text.
    chat->lineBox->setText(QStringLiteral("how much?"));
    return chat;
});

static ScreenshotScene ripperScene("sFileRipper", [] {
    gameState().selectedFile = QStringLiteral("ceo_diary.txt");
    auto* ripper = opened(new FileRipper);
    // The copy starts only after opening, with the selected file already in the game state.
    ripper->copyFile();
    return ripper;
});

// The offer as the refresh shows it while the File Ripper holds the file.
static ScreenshotScene marketSellScene("aDarkMarket-sell", [] {
    gameState().heldFile = QStringLiteral("ceo_diary.txt");
    auto* market = opened(new DarkMarket);
    // The refresh timer is stopped and the offer is shown directly, so the picture holds one fixed
    // state of the sell panel.
    market->sellPanelTimer->stop();
    market->showSellOffer();
    return market;
});

static ScreenshotScene marketPublicScene("aDarkMarket-public", [] {
    const char* files[] = {"budget_plan.xls", "lab_notes.txt", "customers.dat", "love_letter.txt"};
    // Slots 1 to MarketListSize take names from files[0] onward, so the array must hold at least
    // MarketListSize entries.
    for (int i = 1; i <= MarketListSize; ++i)
        gameState().marketFiles[i] = QLatin1String(files[i - 1]);
    auto* market = opened(new DarkMarket);
    market->showPublicFilesPanel();
    return market;
});
