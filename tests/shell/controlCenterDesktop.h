#pragma once
// A recorder whose control center and caught screen requests also reach the real windows, the way
// the application's desktop routes them.

#include "shell/appDesktop.h"
#include "support/recorderDesktop.h"

class ControlCenterDesktop : public RecorderDesktop {
public:
    static AppDesktop& app() { return AppDesktop::instance(); }

    bool controlCenterOpen() const override { return app().controlCenterOpen(); }
    void openControlCenter() override { RecorderDesktop::openControlCenter(); app().openControlCenter(); }
    QPoint playAreaOrigin() const override { return app().playAreaOrigin(); }
    bool toolsListOpen() const override { return app().toolsListOpen(); }
    void HideAllTooLs() override { RecorderDesktop::HideAllTooLs(); app().HideAllTooLs(); }
    void Show_DaTa_LiST() override { RecorderDesktop::Show_DaTa_LiST(); app().Show_DaTa_LiST(); }
    void stopClock() override { RecorderDesktop::stopClock(); app().stopClock(); }
    void startClock() override { RecorderDesktop::startClock(); app().startClock(); }
    void stopCareerTimers() override { RecorderDesktop::stopCareerTimers(); app().stopCareerTimers(); }
    void Set_Stats() override { RecorderDesktop::Set_Stats(); app().Set_Stats(); }
    void setTimeField(const QString& text) override { RecorderDesktop::setTimeField(text); app().setTimeField(text); }
    void setDayField(const QString& text) override { RecorderDesktop::setDayField(text); app().setDayField(text); }
    void refreshDataList() override { RecorderDesktop::refreshDataList(); app().refreshDataList(); }
    void Unload_All_Tools() override { RecorderDesktop::Unload_All_Tools(); app().Unload_All_Tools(); }
    void closeControlCenter() override { RecorderDesktop::closeControlCenter(); app().closeControlCenter(); }

    void LoadTT() override { RecorderDesktop::LoadTT(); app().LoadTT(); }
    void S_Blue() override { RecorderDesktop::S_Blue(); app().S_Blue(); }
    void S_Orange() override { RecorderDesktop::S_Orange(); app().S_Orange(); }
    void S_Red() override { RecorderDesktop::S_Red(); app().S_Red(); }
    void iSay(const QString& text) override { RecorderDesktop::iSay(text); app().iSay(text); }
    void FlashON() override { RecorderDesktop::FlashON(); app().FlashON(); }
    void setCaptionColor(int red, int green, int blue) override
    {
        RecorderDesktop::setCaptionColor(red, green, blue);
        app().setCaptionColor(red, green, blue);
    }
    void setTraceCount(const QString& text) override { RecorderDesktop::setTraceCount(text); app().setTraceCount(text); }
    void removeTraceSegments(int upTo) override
    {
        RecorderDesktop::removeTraceSegments(upTo);
        app().removeTraceSegments(upTo);
    }
    void closeServerFiles() override { RecorderDesktop::closeServerFiles(); app().closeServerFiles(); }
    // The real caught screen, modal: tests click it from a zero-delay timer.
    void showCaughtScreen() override { RecorderDesktop::showCaughtScreen(); app().showCaughtScreen(); }
};
