#pragma once
// The automatic proxy: while its small window is open, every trace that starts is half as long
// again. Its one button explains it.

#include "ui/toolWindow.h"

class AutomaticProxyWindow : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xAutoProxy";
    explicit AutomaticProxyWindow(QWidget* parent = nullptr);
    ~AutomaticProxyWindow() override;

    // ABOUT AUTOPROXY: the explanation in a news viewer.
    void lowerButtonClicked() override;

protected:
    void openingSteps() override;
    void closingSteps() override;
};
