#pragma once
// A game fixture for the market's windows: the message boxes shown, read once.

#include "support/toolWindowFixture.h"
#include "ui/pictureButton.h"

class MarketWindows : public ToolWindowFixture {
protected:
    // The message boxes asked for since the last look, as "subject|text".
    QStringList messages()
    {
        QStringList boxes;
        for (const QString& call : std::as_const(recorder.calls)) {
            if (call.startsWith(QLatin1String("Show_Message(")))
                boxes << call.mid(13).section(QLatin1Char('|'), 0, 1);
        }
        recorder.calls.clear();
        return boxes;
    }
};
