#pragma once
// How each tool window differs from the standard frame: one row per window class.

#include <QRect>
#include <QString>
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
};

// Every row, the plain frame ("toolWindow") first.
const std::vector<ToolFamily>& Tool_Families();
// The row of a window class; the plain frame's row, under that name, for a class without one.
ToolFamily Tool_Family(const QString& name);
