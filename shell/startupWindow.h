#pragma once
// The small start-up window: title picture and screen-size notice, replaced by the main menu
// after 2.5 seconds.

#include <QTimer>
#include <QWidget>

class QLabel;

class StartupWindow : public QWidget {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "frmStart";
    explicit StartupWindow(QWidget* parent = nullptr);

    // The start-up timer's tick: shows the main menu and closes this window.
    void showMainMenuTick();

    QTimer mainMenuTimer;

    QLabel* titlePicture = nullptr;     // the title picture
    QLabel* screenSizeNotice = nullptr; // the screen-size notice

protected:
    // Closed before its tick (the window system's close): the main menu shows at once.
    void closeEvent(QCloseEvent* event) override;
};
