/*
 * Records each window request as text in calls and, once routeWindowsTo has given it a desktop,
 * forwards the main menu, control center, trace display, server files and caught-screen requests
 * to that desktop after recording them. Each view accessor returns the recorder itself, so every
 * request a rule sends through a view lands on one of the overrides below. The state queries
 * controlCenterOpen, playAreaOrigin and toolsListOpen read the routed desktop when there is one,
 * and the recorder's own fields otherwise. Message boxes, news and chat are recorded but never
 * forwarded. messageBoxes reads calls back.
 */
#pragma once
// A desktop for tests: it stands in for every window view and remembers every request the rules
// made of the windows, in order. Given a desktop to pass through (routeWindowsTo), the main menu's,
// the control center's, the trace display's, the server files' and the caught screen's requests
// also reach that desktop's real windows, after being recorded.

#include "core/Desktop.h"
#include "core/GameState.h"

#include <QStringList>

#include <algorithm>

// Deriving from Desktop and from four view interfaces lets one object stand for the desktop and
// for each of those windows.
class RecorderDesktop : public Desktop,
                        public MainMenuView,
                        public ControlCenterView,
                        public TraceDisplayView,
                        public ServerFilesView {
public:
    // Every recorded request, in call order; tests clear it so that only what follows is checked.
    // Some entries differ from their method's name, such as "Set_Stats" for
    // refreshStatusAndAdvanceClock, so tests must match these texts exactly.
    QStringList calls;
    // dataList as each refreshDataList found it, in order.
    QList<QStringList> shownDataLists;

    // "name(text)" in one allocation: the clock's two fields are recorded every game minute.
    static QString callText(QLatin1String name, const QString& text)
    {
        // Sized exactly for the name, the text and two parentheses: "setTimeField" with "12:05"
        // gives 12 + 5 + 2 = 19 characters. Qt::Uninitialized skips filling, because every
        // position is written below.
        QString call(name.size() + text.size() + 2, Qt::Uninitialized);
        QChar* to = call.data();
        // The name is Latin-1, so each byte widens to one QChar.
        for (const char c : name)
            *to++ = QLatin1Char(c);
        *to++ = QLatin1Char('(');
        // std::copy returns the position just past the copied text, where the closing parenthesis
        // belongs.
        to = std::copy(text.cbegin(), text.cend(), to);
        *to = QLatin1Char(')');
        return call;
    }

    // The recorder's own answers when no desktop is routed. Opening, closing and hideToolsLists
    // keep these flags current even when routed, although the queries then ignore them.
    // m_playAreaOrigin is only read here, so tests set it directly.
    bool m_controlCenterOpen = false;
    bool m_toolsListOpen = false;
    QPoint m_playAreaOrigin;
    // Cache for setDayField: the last day text and its recorded call.
    QString m_lastDay;
    QString m_lastDayCall;

    // The desktop whose windows also take the requests; null: the recorder answers alone.
    void routeWindowsTo(Desktop* windows) { m_windows = windows; }

    // --- Views ---
    MainMenuView& mainMenu() override { return *this; }
    ControlCenterView& controlCenter() override { return *this; }
    TraceDisplayView& traceDisplay() override { return *this; }
    ServerFilesView& serverFiles() override { return *this; }

    // The message boxes asked for since the calls were last cleared, as "subject|text".
    QStringList messageBoxes() const
    {
        // showMessage records "showMessage(subject|text|mode)". For example, "showMessage(Account
        // Empty|There is no money here to transfer.|0)" yields "Account Empty|There is no money
        // here to transfer.".
        static const QLatin1String call("showMessage(");
        QStringList boxes;
        for (const QString& made : calls) {
            if (made.startsWith(call)) {
                // Drops the prefix and the final ')'.
                const QString inner = made.mid(call.size(), made.size() - call.size() - 1);
                // Cutting at the last '|' removes only the mode, so a '|' inside the subject or
                // text survives.
                boxes << inner.left(inner.lastIndexOf(QLatin1Char('|')));
            }
        }
        return boxes;
    }

    // --- Message box, news viewer, chat ---
    void showMessage(const QString& subject, const QString& text, int mode) override
    {
        // The two-argument arg fills %1 and %2 in one pass; the mode fills %3 afterwards.
        calls << QStringLiteral("showMessage(%1|%2|%3)").arg(subject, text).arg(mode);
    }
    void openNewsView(const QString& head, const QString& text) override
    {
        // Argument text is not scanned for placeholders, so the news text's "%%" reaches calls
        // unchanged, as the about-button test expects.
        calls << QStringLiteral("openNewsView(%1|%2)").arg(head, text);
    }
    // Recorded only; no window receives it.
    void openChatWindow(const QString& talker) override { calls << QStringLiteral("openChatWindow(%1)").arg(talker); }

    // --- Main menu ---
    void minimizeMainMenu() override
    {
        // Records the request, then calls the same method on the routed desktop's main menu.
        mainMenuCall(QStringLiteral("minimizeMainMenu"), &MainMenuView::minimizeMainMenu);
    }
    void restoreMainMenu() override { mainMenuCall(QStringLiteral("restoreMainMenu"), &MainMenuView::restoreMainMenu); }
    void hideMainMenu() override { mainMenuCall(QStringLiteral("hideMainMenu"), &MainMenuView::hideMainMenu); }

    // --- Control center ---
    bool controlCenterOpen() const override { return m_windows ? m_windows->controlCenterOpen() : m_controlCenterOpen; }
    void openControlCenter() override
    {
        calls << QStringLiteral("openControlCenter");
        // Set even when routed, so the flag agrees with the last request if routing is later
        // removed.
        m_controlCenterOpen = true;
        if (m_windows)
            m_windows->openControlCenter();
    }
    void closeAllToolWindows() override
    {
        // Recorded under the name "Unload_All_Tools", not the method's name.
        calls << QStringLiteral("Unload_All_Tools");
        if (m_windows)
            m_windows->closeAllToolWindows();
    }
    QPoint playAreaOrigin() const override
    {
        // Asks the routed desktop's own control center, not this recorder.
        return m_windows ? m_windows->controlCenter().playAreaOrigin() : m_playAreaOrigin;
    }
    bool toolsListOpen() const override
    {
        return m_windows ? m_windows->controlCenter().toolsListOpen() : m_toolsListOpen;
    }
    void hideToolsLists() override
    {
        calls << QStringLiteral("Hide_Tools_Lists");
        // Clears the recorder's flag first, then forwards through center.
        m_toolsListOpen = false;
        center([](ControlCenterView& v) { v.hideToolsLists(); });
    }
    // The record overload is chosen by the member-pointer type: ControlCenterView here,
    // TraceDisplayView for the lights.
    void showDataList() override { record(QStringLiteral("Show_Data_List"), &ControlCenterView::showDataList); }
    void stopClock() override { record(QStringLiteral("stopClock"), &ControlCenterView::stopClock); }
    void startClock() override { record(QStringLiteral("startClock"), &ControlCenterView::startClock); }
    void stopCareerTimers() override
    {
        record(QStringLiteral("stopCareerTimers"), &ControlCenterView::stopCareerTimers);
    }
    void refreshStatusAndAdvanceClock() override
    {
        // Recorded as "Set_Stats".
        record(QStringLiteral("Set_Stats"), &ControlCenterView::refreshStatusAndAdvanceClock);
    }
    void refreshDataList() override
    {
        // Copies the list at the moment of the call and before forwarding, so later changes to
        // dataList do not alter what this refresh saw.
        shownDataLists << gameState().dataList;
        record(QStringLiteral("refreshDataList"), &ControlCenterView::refreshDataList);
    }
    void setTimeField(const QString& text) override
    {
        // Called every game minute, so the text is built in a single allocation.
        calls << callText(QLatin1String("setTimeField"), text);
        center([&](ControlCenterView& v) { v.setTimeField(text); });
    }
    void setDayField(const QString& text) override
    {
        // The day's text repeats all day: its recorded call is shared rather than built again.
        if (m_lastDayCall.isEmpty() || text != m_lastDay) {
            m_lastDay = text;
            m_lastDayCall = callText(QLatin1String("setDayField"), text);
        }
        calls << m_lastDayCall;
        center([&](ControlCenterView& v) { v.setDayField(text); });
    }
    void closeControlCenter() override
    {
        calls << QStringLiteral("closeControlCenter");
        // Keeps the flag in step even when routed, as openControlCenter does.
        m_controlCenterOpen = false;
        center([](ControlCenterView& v) { v.closeControlCenter(); });
    }

    // --- Trace display, server files and caught screen ---
    void fillTraceBar() override { record(QStringLiteral("Load_Trace_Bar"), &TraceDisplayView::fillTraceBar); }
    // The trace lights are recorded by name and forwarded to the trace display.
    void showBlueLight() override { record(QStringLiteral("Show_Blue_Light"), &TraceDisplayView::showBlueLight); }
    void showOrangeLight() override { record(QStringLiteral("Show_Orange_Light"), &TraceDisplayView::showOrangeLight); }
    void showRedLight() override { record(QStringLiteral("Show_Red_Light"), &TraceDisplayView::showRedLight); }
    void flashCaption() override { record(QStringLiteral("Flash_Caption"), &TraceDisplayView::flashCaption); }
    void showNotice(const QString& text) override
    {
        calls << QStringLiteral("showNotice(%1)").arg(text);
        // The lambda runs before this method returns, so capturing text by reference holds.
        trace([&](TraceDisplayView& v) { v.showNotice(text); });
    }
    void setCaptionColor(int red, int green, int blue) override
    {
        calls << QStringLiteral("setCaptionColor(%1,%2,%3)").arg(red).arg(green).arg(blue);
        trace([&](TraceDisplayView& v) { v.setCaptionColor(red, green, blue); });
    }
    void setTraceCount(const QString& text) override
    {
        calls << QStringLiteral("setTraceCount(%1)").arg(text);
        trace([&](TraceDisplayView& v) { v.setTraceCount(text); });
    }
    void removeTraceSegments(int upTo) override
    {
        // upTo is recorded as a number and forwarded as-is.
        calls << QStringLiteral("removeTraceSegments(%1)").arg(upTo);
        trace([&](TraceDisplayView& v) { v.removeTraceSegments(upTo); });
    }
    void closeServerFiles() override
    {
        calls << QStringLiteral("closeServerFiles");
        // Forwarded to the routed desktop's server files view, not through a helper.
        if (m_windows)
            m_windows->serverFiles().closeServerFiles();
    }
    void hideSoldFile(const QString& name) override
    {
        calls << QStringLiteral("hideSoldFile(%1)").arg(name);
        if (m_windows)
            m_windows->serverFiles().hideSoldFile(name);
    }
    // With windows to pass through, the real caught screen shows, modal: tests click it from a
    // zero-delay timer.
    void showCaughtScreen() override
    {
        calls << QStringLiteral("showCaughtScreen");
        // Goes to the desktop itself, not to one of its views.
        if (m_windows)
            m_windows->showCaughtScreen();
    }

private:
    // center and trace take any callable, so overrides with arguments can forward; each callable
    // runs at once, so reference captures stay valid.
    template <class F> void center(F call)
    {
        if (m_windows)
            call(m_windows->controlCenter());
    }
    template <class F> void trace(F call)
    {
        if (m_windows)
            call(m_windows->traceDisplay());
    }
    // Records the request, then forwards it through a pointer to the no-argument MainMenuView
    // method.
    void mainMenuCall(const QString& call, void (MainMenuView::*method)())
    {
        calls << call;
        if (m_windows)
            (m_windows->mainMenu().*method)();
    }
    // Shared by the control center's no-argument requests: record, then forward.
    void record(const QString& call, void (ControlCenterView::*method)())
    {
        calls << call;
        if (m_windows)
            (m_windows->controlCenter().*method)();
    }
    // The same as above for the trace display's no-argument requests.
    void record(const QString& call, void (TraceDisplayView::*method)())
    {
        calls << call;
        if (m_windows)
            (m_windows->traceDisplay().*method)();
    }

    // Null by default, so the recorder answers alone. It is only pointed to and never deleted
    // here.
    Desktop* m_windows = nullptr;
};
