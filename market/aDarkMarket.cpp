/*
 * A Dark Market window with a sell panel and a buy panel sharing one area, switched by two
 * buttons. The ledger's sold names are read when the window opens, and a timer repeatedly
 * refreshes the sell offer from the held file and the File Ripper's state. The price is cached per
 * held file and recomputed after a ledger read or a sale. Selling goes through sellHeldFile, and
 * the ledger names it returns price the next offer.
 */
#include "market/aDarkMarket.h"

#include "core/Desktop.h"
#include "core/Durations.h"
#include "core/GameState.h"
#include "market/Bas_Dark_Market.h"
#include "market/sFileRipper.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"
#include "world/Bas_Target_Generation.h"

#include <QLabel>
#include <QTimer>

using namespace Controls;

namespace {

// The two panels share the same rectangle; BoxBuy starts hidden, so the sell panel shows first.
const Control<aDarkMarket> Layout[] = {
    // name        member                 kind                 left   top  width height
    {"Command2", &aDarkMarket::Command2, Kind::PictureButton,  240,  600, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-sellfiles.imz"},
    {"Command1", &aDarkMarket::Command1, Kind::PictureButton, 2160,  600, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-publicfiles.imz"},
    {"BoxSell",  &aDarkMarket::BoxSell,  Kind::Panel,          240, 1080, 3255, 1935, {}, NoColour, Black},
    {"BoxBuy",   &aDarkMarket::BoxBuy,   Kind::Panel,          240, 1080, 3255, 1935, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};

const Control<aDarkMarket> SellLayout[] = {
    // name          member                   kind                 left   top  width height  font
    {"Label3",     {},                        Kind::Label,            0,    0, 1335,  255, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "Sell Files"},
    {"theFile",    &aDarkMarket::theFile,    Kind::Label,            0,  360, 3255,  255, {"Verdana", 9.75, true},
     PaleGreen, NoColour, Qt::AlignHCenter, nullptr, "No File Selected", true, PlainText},
    {"lSellPrice", &aDarkMarket::lSellPrice, Kind::Label,          120,  720, 3015,  255, {"Verdana", 9.75, true},
     White, NoColour, Qt::AlignHCenter, nullptr, "Sell Price: $0", false},
    {"i1",         &aDarkMarket::i1,         Kind::PictureButton,  960, 1080, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-sellfile.imz", nullptr, false},
    {"i2",         &aDarkMarket::i2,         Kind::PictureButton,  960, 1440, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-viewfile.imz", nullptr, false},
};

const Control<aDarkMarket> BuyLayout[] = {
    // name       member                  kind                 left   top  width height  font
    {"Label1", {},                        Kind::Label,            0,    0, 2055,  255, {"Verdana", 9.75, true}, White,
     NoColour, {}, nullptr, "View Public Files"},
    // the four public file names, 360 twips apart, the last two narrower
    {"f(%1)",  {&aDarkMarket::f, 1},      Kind::Label,          480,  480, 2655,  255, {"Verdana", 8.25, true}, White,
     NoColour, {}, nullptr, nullptr, true, PlainText, {2, 0, 360}},
    {"f(%1)",  {&aDarkMarket::f, 3},      Kind::Label,          480, 1200, 2535,  255, {"Verdana", 8.25, true}, White,
     NoColour, {}, nullptr, nullptr, true, PlainText, {2, 0, 360}},
    // the icon beside each
    {"a%1",    {&aDarkMarket::a, 1},      Kind::PictureButton,  120,  480,  240,  240, {}, NoColour, NoColour, {},
     "\\id\\m-17.imz", nullptr, true, None, {4, 0, 360}},
};

} // namespace

aDarkMarket::aDarkMarket(QWidget* parent)
    : ToolWindow(QStringLiteral("aDarkMarket"), parent)
{
    buildControls(this, this, Layout);
    buildControls(this, BoxSell, SellLayout);
    buildControls(this, BoxBuy, BuyLayout);

    connect(Command1, &PictureButton::clicked, this, &aDarkMarket::showBuyPanel);
    connect(Command2, &PictureButton::clicked, this, &aDarkMarket::showSellPanel);
    connect(i1, &PictureButton::clicked, this, &aDarkMarket::sellFile);
    connect(i2, &PictureButton::clicked, this, &aDarkMarket::viewHeldFile);
    // Each icon captures its own slot number, so icon i opens public file i.
    for (int i = 1; i <= 4; ++i)
        connect(a[i], &PictureButton::clicked, this, [this, i] { viewPublicFile(i); });

    // The timer is only created here; openingSteps starts it and closingSteps stops it.
    Timer2 = new QTimer(this);
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer2->setInterval(Durations::MarketRefreshMs);
    connect(Timer2, &QTimer::timeout, this, &aDarkMarket::sellPanelTick);
}

void aDarkMarket::openingSteps()
{
    // The ledger is read first, and its reset of m_priced makes the first offer price against
    // fresh names.
    readLedger();
    refreshSellOffer();
    Timer2->start();
}

void aDarkMarket::closingSteps()
{
    Timer2->stop();
}

void aDarkMarket::sellPanelTick()
{
    refreshSellOffer();
}

void aDarkMarket::showPublicFiles()
{
    // The names are copied, so viewPublicFile opens the names the labels show even if the game's
    // list changes later.
    for (int i = 1; i <= MarketListSize; ++i) {
        m_publicFiles[i] = Game().MarketFileList[i];
        f[i]->setText(m_publicFiles[i]);
    }
}

void aDarkMarket::refreshSellOffer()
{
    // While the buy panel is up, the sell offer is left exactly as it was last set.
    if (BoxSell->isHidden())
        return;
    const sFileRipper* ripper = findFileRipper();
    // A held name made only of spaces counts as nothing held.
    if (Game().gxfile.trimmed().isEmpty() || !ripper || !ripper->showsStoredFile()) {
        hideSellOffer();
        return;
    }
    showSellOffer();
}

void aDarkMarket::readLedger()
{
    m_soldNames = Bas_Dark_Market::Sold_Names();
    m_priced = false;
}

void aDarkMarket::showSellOffer()
{
    const QString& held = Game().gxfile;
    m_offeredFile = held;
    theFile->setText(held);
    lSellPrice->show();
    i1->show();
    i2->show();
    // The price is recomputed only when the held file changes or m_priced was reset; otherwise
    // each timer tick reuses m_price.
    if (!m_priced || m_pricedFile != held) {
        m_price = Bas_Dark_Market::Sell_Price(held, Bas_Target_Generation::Read_File_Value(held), m_soldNames);
        m_pricedFile = held;
        m_priced = true;
    }
    lSellPrice->setText(QString::number(m_price));
}

void aDarkMarket::hideSellOffer()
{
    // With the offered name empty, sellFile and viewHeldFile do nothing.
    m_offeredFile.clear();
    theFile->setText(QStringLiteral("No File Selected"));
    lSellPrice->hide();
    i2->hide();
    i1->hide();
}

void aDarkMarket::showBuyPanel()
{
    BoxSell->hide();
    BoxBuy->show();
    showPublicFiles();
}

void aDarkMarket::showSellPanel()
{
    BoxSell->show();
    BoxBuy->hide();
}

void aDarkMarket::sellFile()
{
    // Between a sale and the next refresh the button still shows, but nothing is held to sell.
    if (Game().gxfile.trimmed().isEmpty() || m_offeredFile.isEmpty()) {
        hideSellOffer();
        return;
    }
    // The held file goes under the name offered, which the next refresh brings up to date.
    const Bas_Dark_Market::Sale sale = Bas_Dark_Market::sellHeldFile(m_offeredFile);
    // The ledger the sale read and wrote prices the next offer.
    m_soldNames = sale.soldNames;
    // The price is reset whatever the outcome, so the next refresh reprices against the names the
    // sale returned.
    m_priced = false;
    // On a failed sale the ripper is not told, and it keeps the file.
    if (!sale.sold())
        return;
    if (sFileRipper* ripper = findFileRipper())
        ripper->fileSold();
}

void aDarkMarket::viewHeldFile()
{
    if (m_offeredFile.isEmpty())
        return;
    // Opens the file under the name offered, which can differ from the current held name until the
    // next refresh.
    desktop().openNewsView(m_offeredFile, Bas_Target_Generation::Read_File_Text(m_offeredFile));
}

void aDarkMarket::viewPublicFile(int i)
{
    const QString& name = m_publicFiles[i];
    desktop().openNewsView(name, Bas_Target_Generation::Read_File_Text(name));
}
