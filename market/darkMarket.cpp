/*
 * Runs the market window, whose sell panel and public-files panel share one spot and are switched
 * by the two top buttons. While the window is open a timer refreshes the sell panel. It offers the
 * held file only when the File Ripper window is open and shows its stored-file notes, and it
 * prices that file through FileSales against a set of names already sold. The set is read from the
 * ledger on opening and replaced by the one each sale returns. The price is worked out again only
 * when the offered name changes or the set is replaced. A completed sale tells the open File
 * Ripper.
 */
#include "market/darkMarket.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "market/FileSales.h"
#include "market/fileRipper.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "world/TargetGeneration.h"

#include <QLabel>
#include <QTimer>

using namespace Controls;

namespace {

// clang-format off
const Control<DarkMarket> Layout[] = {
    // name      member                          kind                 left   top width height
    {"Command2", &DarkMarket::sellFilesButton,   Kind::PictureButton,  240,  600, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-sellfiles.imz"},
    {"Command1", &DarkMarket::publicFilesButton, Kind::PictureButton, 2160,  600, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-publicfiles.imz"},
    {"BoxSell",  &DarkMarket::sellPanel,         Kind::Panel,          240, 1080, 3255, 1935, {}, NoColour, Black},
    {"BoxBuy",   &DarkMarket::publicFilesPanel,  Kind::Panel,          240, 1080, 3255, 1935, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};
// clang-format on

// clang-format off
const Control<DarkMarket> SellLayout[] = {
    // name        member                         kind                left   top width height  font
    {"Label3",     {},                            Kind::Label,           0,    0, 1335, 255, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "Sell Files"},
    {"theFile",    &DarkMarket::offeredFileLabel, Kind::Label,           0,  360, 3255, 255, {"Verdana", 9.75, true},
     PaleGreen, NoColour, Qt::AlignHCenter, nullptr, "No File Selected", true, PlainText},
    {"lSellPrice", &DarkMarket::sellPriceLabel,   Kind::Label,         120,  720, 3015, 255, {"Verdana", 9.75, true},
     White, NoColour, Qt::AlignHCenter, nullptr, "Sell Price: $0", false},
    {"i1",         &DarkMarket::sellFileButton,   Kind::PictureButton, 960, 1080, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-sellfile.imz", nullptr, false},
    {"i2",         &DarkMarket::viewFileButton,   Kind::PictureButton, 960, 1440, 1350, 375, {}, NoColour, NoColour, {},
     "\\id\\w-viewfile.imz", nullptr, false},
};
// clang-format on

// clang-format off
const Control<DarkMarket> BuyLayout[] = {
    // name    member                                   kind                left   top width height  font
    {"Label1", {},                                      Kind::Label,           0,    0, 2055, 255, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "View Public Files"},
    // the four public file names, 360 twips apart, the last two narrower
    {"f(%1)",  {&DarkMarket::publicFileLabels, 1},      Kind::Label,         480,  480, 2655, 255, {"Verdana", 8.25, true}, White,
     NoColour, {}, nullptr, nullptr, true, PlainText, {2, 0, 360}},
    {"f(%1)",  {&DarkMarket::publicFileLabels, 3},      Kind::Label,         480, 1200, 2535, 255, {"Verdana", 8.25, true}, White,
     NoColour, {}, nullptr, nullptr, true, PlainText, {2, 0, 360}},
    // the icon beside each
    {"a%1",    {&DarkMarket::viewPublicFileButtons, 1}, Kind::PictureButton, 120,  480,  240, 240, {}, NoColour, NoColour, {},
     "\\id\\m-17.imz", nullptr, true, None, {4, 0, 360}},
};
// clang-format on

} // namespace

DarkMarket::DarkMarket(QWidget* parent)
    : ToolWindow(QLatin1String(Key), parent)
{
    buildControls(this, this, Layout);
    // The main layout must run first because it creates sellPanel and publicFilesPanel, the
    // parents of the two panel layouts.
    buildControls(this, sellPanel, SellLayout);
    buildControls(this, publicFilesPanel, BuyLayout);

    connect(publicFilesButton, &PictureButton::clicked, this, &DarkMarket::showPublicFilesPanel);
    connect(sellFilesButton, &PictureButton::clicked, this, &DarkMarket::showSellPanel);
    connect(sellFileButton, &PictureButton::clicked, this, &DarkMarket::sellFile);
    connect(viewFileButton, &PictureButton::clicked, this, &DarkMarket::viewHeldFile);
    // Indices 1 to 4 match the labels and icons built by BuyLayout, and slot 0 of each array stays
    // unused. i is captured by value, so each icon opens its own file.
    for (int i = 1; i <= 4; ++i)
        connect(viewPublicFileButtons[i], &PictureButton::clicked, this, [this, i] { viewPublicFile(i); });

    sellPanelTimer = new QTimer(this);
    sellPanelTimer->setObjectName(QStringLiteral("Timer2"));
    sellPanelTimer->setInterval(Durations::MarketRefreshMs);
    connect(sellPanelTimer, &QTimer::timeout, this, &DarkMarket::sellPanelTick);
}

void DarkMarket::openingSteps()
{
    // The ledger is read before the first refresh so that the opening offer is priced against it.
    readLedger();
    refreshSellOffer();
    sellPanelTimer->start();
}

void DarkMarket::closingSteps()
{
    sellPanelTimer->stop();
}

void DarkMarket::sellPanelTick()
{
    refreshSellOffer();
}

void DarkMarket::showPublicFiles()
{
    for (int i = 1; i <= MarketListSize; ++i) {
        // The copy kept here lets the icons open the names the labels show, even if marketFiles
        // changes while the panel is up.
        m_publicFiles[i] = gameState().marketFiles[i];
        publicFileLabels[i]->setText(m_publicFiles[i]);
    }
}

void DarkMarket::refreshSellOffer()
{
    // While the public files panel shows, ticks leave the sell offer as it was last shown.
    if (sellPanel->isHidden())
        return;
    const FileRipper* ripper = findFileRipper();
    // A held file alone is not enough: FileRipper sets heldFile as soon as it opens with a
    // selection, but its notes, and so showsStoredFile, appear only after COPY FILE.
    if (gameState().heldFile.trimmed().isEmpty() || !ripper || !ripper->showsStoredFile()) {
        hideSellOffer();
        return;
    }
    showSellOffer();
}

void DarkMarket::readLedger()
{
    m_soldNames = FileSales::soldNames();
    m_priced = false;
}

void DarkMarket::showSellOffer()
{
    const QString& held = gameState().heldFile;
    m_offeredFile = held;
    offeredFileLabel->setText(held);
    sellPriceLabel->show();
    sellFileButton->show();
    viewFileButton->show();
    // Each tick comes here, so FileSales is asked again only for a new name, or after readLedger
    // or a sale has reset m_priced.
    if (!m_priced || m_pricedFile != held) {
        m_price = FileSales::sellPrice(held, TargetGeneration::stealableFileValue(held), m_soldNames);
        m_pricedFile = held;
        m_priced = true;
    }
    sellPriceLabel->setText(QString::number(m_price));
}

void DarkMarket::hideSellOffer()
{
    m_offeredFile.clear();
    offeredFileLabel->setText(QStringLiteral("No File Selected"));
    sellPriceLabel->hide();
    viewFileButton->hide();
    sellFileButton->hide();
}

void DarkMarket::showPublicFilesPanel()
{
    sellPanel->hide();
    publicFilesPanel->show();
    showPublicFiles();
}

void DarkMarket::showSellPanel()
{
    sellPanel->show();
    publicFilesPanel->hide();
}

void DarkMarket::sellFile()
{
    // Between a sale and the next refresh the button still shows, but nothing is held to sell.
    if (gameState().heldFile.trimmed().isEmpty() || m_offeredFile.isEmpty()) {
        hideSellOffer();
        return;
    }
    // The held file goes under the name offered, which the next refresh brings up to date.
    const FileSales::Sale sale = FileSales::sellHeldFile(m_offeredFile);
    // The ledger the sale read and wrote prices the next offer.
    m_soldNames = sale.soldNames;
    // Reset even when nothing sold, because the set returned by the sale has replaced the one the
    // current price came from.
    m_priced = false;
    if (!sale.sold())
        return;
    // Losing the copy button keeps the sold file from being copied into memory again. With no
    // ripper open there is nothing to tell.
    if (FileRipper* ripper = findFileRipper())
        ripper->fileSold();
}

void DarkMarket::viewHeldFile()
{
    // Nothing is offered while this is empty, so VIEW FILE then does nothing.
    if (m_offeredFile.isEmpty())
        return;
    desktop().openNewsView(m_offeredFile, TargetGeneration::stealableFileText(m_offeredFile));
}

void DarkMarket::viewPublicFile(int i)
{
    // Uses the name stored when the panel was last shown, not marketFiles as it is now.
    const QString& name = m_publicFiles[i];
    desktop().openNewsView(name, TargetGeneration::stealableFileText(name));
}
