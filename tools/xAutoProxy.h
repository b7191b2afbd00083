#pragma once
// The automatic proxy: while its small window is open, every trace that starts is half as long
// again. Its one button explains it.

#include "ui/toolWindow.h"

class xAutoProxy : public ToolWindow {
    Q_OBJECT
public:
    explicit xAutoProxy(QWidget* parent = nullptr);
    ~xAutoProxy() override;

    // ABOUT AUTOPROXY: the explanation in a news viewer.
    void lowerButtonClicked() override;

protected:
    void openingSteps() override;
    void closingSteps() override;
};
