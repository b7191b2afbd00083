#pragma once
// A recorder whose control center and caught screen requests also reach the real windows, the way
// the application's desktop routes them.

#include "shell/appDesktop.h"
#include "support/recorderDesktop.h"

class ControlCenterDesktop : public RecorderDesktop {
public:
    ControlCenterDesktop() { routeWindowsTo(&app()); }
    static AppDesktop& app() { return AppDesktop::instance(); }
};
