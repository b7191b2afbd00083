#pragma once
// The Dark Market: sells the file the File Ripper holds, at a price that halves once the name has
// been sold before, and shows four files going around in the community.

#include "ui/toolWindow.h"

#include <QSet>
#include <QString>
#include <array>

class PictureButton;
class QLabel;
class QTimer;

class DarkMarket : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "aDarkMarket";
    explicit DarkMarket(QWidget* parent = nullptr);

    // The public files panel's four names, from marketFiles.
    void showPublicFiles();
    // Follows the File Ripper: offers its stored file, or shows that there is none.
    void refreshSellOffer();
    void showSellOffer();
    void hideSellOffer();
    // The sell panel timer's tick: the panel's refresh.
    void sellPanelTick();

    void showPublicFilesPanel();
    void showSellPanel();
    // SELL FILE and VIEW FILE.
    void sellFile();
    void viewHeldFile();
    // The icon beside a public file (1-4) shows its text.
    void viewPublicFile(int i);

    PictureButton* sellFilesButton = nullptr;
    PictureButton* publicFilesButton = nullptr;
    QWidget* sellPanel = nullptr;
    QLabel* offeredFileLabel = nullptr;
    QLabel* sellPriceLabel = nullptr;
    PictureButton* sellFileButton = nullptr;
    PictureButton* viewFileButton = nullptr;
    QWidget* publicFilesPanel = nullptr;
    std::array<QLabel*, 5> publicFileLabels{};             // f(1) to f(4)
    std::array<PictureButton*, 5> viewPublicFileButtons{}; // a1 to a4, the icons beside f(1) to f(4)
    QTimer* sellPanelTimer = nullptr;

protected:
    void openingSteps() override;
    void closingSteps() override;

private:
    // Reads the ledger: when the window opens, not on every refresh (a sale gives the names it
    // leaves in the ledger).
    void readLedger();

    QSet<QString> m_soldNames;
    // The held file's name as the offer shows it; empty while nothing is offered.
    QString m_offeredFile;
    // The public files' names as the panel shows them (1-4), from marketFiles when it was shown.
    std::array<QString, 5> m_publicFiles{};
    // The price shown for the held file, worked out once for each file offered.
    QString m_pricedFile;
    qint16 m_price = 0;
    bool m_priced = false;
};
