#pragma once
// How each tool window differs from the standard frame, how the control center's tools lists open
// it and where it stands when every tool window closes at once: one row per window class.

#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

struct ToolFamily {
    enum class Watch { None, Timer1, Timer2 };        // close-all watch: none, 100 ms Timer1, the news viewer's Timer2
    enum class Escape { Closes, Nothing, TargetBox }; // TargetBox: only the control the window names

    QString name;           // the window class, also the window's objectName
    QString head;           // Head's text at design
    bool slot = true;       // takes a slot; false: centred on the screen
    Watch watch = Watch::Timer1;
    Escape escape = Escape::Closes;
    QString closeTarget = QStringLiteral("Label2");   // the wide close label over Image5; empty for none
    int width = 3765;
    int height = 3465;
    QString background = QStringLiteral("\\id\\i-02.imz");
    int cornerTop = 120;        // top of Image2 and Image1
    int cornerBottom = 3080;    // top of Image4 and Image3
    QRect image6 = QRect(2640, 3120, 930, 150);        // twips
    QString image6Picture = QStringLiteral("\\id\\w-close.imz");
    bool image6Closes = true;
    bool hover = true;          // pointer over the background folds an open tools list away

    // The tools list entries that open this window, and how an entry opens it (null: the window
    // is not built yet, and its entries log the request and open nothing).
    QStringList entries;
    void (*open)(const QString& entry) = nullptr;
    // Place in the close-all order of Unload_All_Tools, from 1; 0: the window is left to close
    // itself on its close-all watch. closeAll (null: every open window of the class closes)
    // closes the window's instances in an order of its own.
    int closeOrder = 0;
    void (*closeAll)() = nullptr;
};

// Every row, the plain frame ("toolWindow") first.
const std::vector<ToolFamily>& toolFamilies();
// The row of a window class; the plain frame's row, under that name, for a class without one.
ToolFamily toolFamily(const QString& name);

// Opens the window of a tools list entry; false when no row lists the entry ("Cancel").
bool openToolEntry(const QString& entry);
// Closes every tool window with a place in the close-all order, in that order.
void closeToolsInOrder();
