#pragma once
// The main menu: the program's home window, open for the whole run. A column of six menu images
// beside six boxes of which one shows at a time (welcome, sign-up, load, options, scores, about),
// and a ticker that scrolls the lines of the data folder's ticker file. Closing it ends the
// program.

#include "core/WindowViews.h"

#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <array>

class PictureButton;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;

class aMenu : public QWidget, public MainMenuView {
    Q_OBJECT
public:
    explicit aMenu(QWidget* parent = nullptr);
    ~aMenu() override;

    // The box numbers ShowBox takes; any other number shows the welcome box.
    enum Box { WelcomeBox = 0, SignUpBox = 1, LoadBox = 2, OptionsBox = 3, ScoresBox = 4, AboutBox = 5 };

    // --- The menu's operations ---
    void Set_File_Path();
    void Load_Images();
    void LoadTopLeft();
    void SetSel(int index);
    void ShowBox(int index);
    void Load_It();
    void submitSignUp();
    void Init_New_Agent();
    void pushTickerLine(const QString& text);
    void LoadTop8AgentScores();
    // Groups the digits of a number in threes; a minus sign stays in front of the digits.
    static QString ByteMe(const QString& text);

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
    QTimer tmrTicker;    // the ticker's step
    QTimer Timer1;       // sign-up: "connecting"
    QTimer Timer2;       // sign-up: "sending"
    QTimer Timer3;       // sign-up: "receiving", then the checks
    QTimer tmrConfirm;   // the delete confirm image hides again
    void tickerTick();
    void signUpConnectedTick();
    void signUpSentTick();
    void signUpReceivedTick();
    void hideDeleteConfirm();

    // --- Controls, named as the game names them ---
    QWidget* Picture1 = nullptr;              // the 1024 x 768 design area
    QWidget* picColumn = nullptr;             // the menu column
    std::array<PictureButton*, 7> iMenu{};    // 1..6
    QWidget* picTicker = nullptr;
    std::array<QLabel*, 22> lblTicker{};      // 1..21
    std::array<QWidget*, 6> picBox{};         // indexed by Box
    // sign-up box
    QLineEdit* txtAgent = nullptr;
    QLineEdit* txtLocation = nullptr;
    QLineEdit* txtEmail = nullptr;
    PictureButton* iOK = nullptr;
    QLabel* lblStatus = nullptr;
    // load box
    QListWidget* File1 = nullptr;
    QLabel* lblAgent = nullptr;
    QLabel* lblCash = nullptr;
    QLabel* lblSaved = nullptr;          // about box: where careers are kept
    PictureButton* iDelete = nullptr;
    PictureButton* iConfirm = nullptr;
    PictureButton* iLoad = nullptr;
    // options box
    QCheckBox* chkMusic = nullptr;
    QCheckBox* chkSound = nullptr;
    QCheckBox* chkSave = nullptr;
    // scores box
    QListWidget* lstNames = nullptr;
    QListWidget* lstCash = nullptr;
    QListWidget* File2 = nullptr;             // hidden: the saved games the scores read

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
    void refreshFileList();
    // The chosen saved game's file name in the load box; empty when none is chosen.
    QString chosenFile() const;
    void fileChosen();
    // The load box's agent and cash go back to their texts before any file was chosen.
    void clearPreview();
    void deleteClicked();
    void confirmClicked();
    void menuHovered(int index);
    void menuReleased();
    void menuClicked(int index);
    void writeSettings();
    // Gives a sign-up field the focus with its whole text selected.
    void focusField(QLineEdit* field);
    void selectField(QLineEdit* field);
    void selectAlongside(QListWidget* from, QListWidget* to);

    int m_highlighted = 0;
    int m_shownBox = WelcomeBox;
    QStringList m_tickerLines;
    int m_tickerPosition = 0;
    bool m_ended = false;
    // The timers that ran when the menu was hidden; they run again when it shows.
    QList<QTimer*> m_pausedTimers;
    // The sign-up field whose text was last selected as it took the focus.
    QLineEdit* m_focusedField = nullptr;
};
