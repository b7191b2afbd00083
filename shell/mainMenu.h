#pragma once
// The main menu: the program's home window, open for the whole run. A column of six menu images
// beside six boxes of which one shows at a time (welcome, sign-up, load, options, scores, about:
// each a widget of its own, welcomeBox.h to aboutBox.h), and a ticker that scrolls the lines of the
// data folder's ticker file. Closing it ends the program.

#include "core/WindowViews.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

class AboutBox;
class LoadBox;
class OptionsBox;
class PictureButton;
class QLabel;
class ScoresBox;
class SignUpBox;
class WelcomeBox;

class MainMenu : public QWidget, public MainMenuView {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "aMenu";
    explicit MainMenu(QWidget* parent = nullptr);
    ~MainMenu() override;

    // The box numbers showBox takes; any other number shows the welcome box.
    enum Box { Welcome = 0, SignUp = 1, Load = 2, Options = 3, Scores = 4, About = 5 };

    // --- The menu's operations ---
    void showSavedFolder();
    void loadPictures();
    void rememberRestPositions();
    void highlightEntryButton(int index);
    void showBox(int index);
    void pushTickerLine(const QString& text);

    // MainMenuView: a running career hides the menu; its end restores it.
    void minimizeMainMenu() override;
    void hideMainMenu() override;
    void restoreMainMenu() override;

    // --- Window state ---
    int highlighted() const { return m_highlighted; }
    int shownBox() const { return m_shownBox; }
    const QStringList& tickerLines() const { return m_tickerLines; }
    int tickerPosition() const { return m_tickerPosition; }

    // --- Timers and their ticks ---
    QTimer tickerTimer; // the ticker's step
    void tickerTick();

    // --- Controls, named as the game names them ---
    QWidget* designArea = nullptr;                // the 1024 x 768 design area
    QWidget* entryColumn = nullptr;               // the menu column
    std::array<PictureButton*, 7> entryButtons{}; // 1..6
    QWidget* tickerPanel = nullptr;
    std::array<QLabel*, 22> tickerLabels{}; // 1..21
    std::array<QWidget*, 6> boxPanels{};    // indexed by Box: the six boxes below
    WelcomeBox* welcomeBox = nullptr;       // picWelcome
    SignUpBox* signUpBox = nullptr;         // picNew
    LoadBox* loadBox = nullptr;             // picLoad
    OptionsBox* optionsBox = nullptr;       // picOptions
    ScoresBox* scoresBox = nullptr;         // picScores
    AboutBox* aboutBox = nullptr;           // picAbout

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void buildLayout();
    void openSteps();
    void readTicker();
    void menuHovered(int index);
    void menuReleased();
    void menuClicked(int index);

    int m_highlighted = 0;
    int m_shownBox = Welcome;
    QStringList m_tickerLines;
    int m_tickerPosition = 0;
    bool m_ended = false;
    // The timers that ran when the menu was hidden; they run again when it shows.
    QList<QTimer*> m_pausedTimers;
};
