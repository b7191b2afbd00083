/*
 * A one-line notice label driven by two timers. showNotice sets the text and restarts clearTimer,
 * which empties the line when it fires. flash() sends flashTimer through a fixed run of hide and
 * show steps that ends hidden. After stop(), neither showNotice nor flash starts a timer, so the
 * last notice stays.
 */
#include "shell/captionBar.h"

#include "core/Durations.h"
#include "ui/controlTable.h"
#include "ui/palette.h"

#include <QLabel>

using namespace Controls;

namespace {

// clang-format off
const Control<CaptionBar> Layout[] = {
    // name    member                    kind      left top width height  font
    {"SayCap", &CaptionBar::noticeLabel, Kind::Label, 0, 0, 9090, 375, {"Verdana", 14.25, true}, White, NoColour,
     Qt::AlignRight | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
};
// clang-format on

} // namespace

CaptionBar::CaptionBar(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    clearTimer.setInterval(Durations::CaptionMs);
    flashTimer.setInterval(Durations::FlashMs);
    connect(&clearTimer, &QTimer::timeout, this, &CaptionBar::clearCaption);
    connect(&flashTimer, &QTimer::timeout, this, &CaptionBar::flashTick);
}

void CaptionBar::showNotice(const QString& text)
{
    setTextColour(noticeLabel, Qt::white);
    // start() restarts the interval, so every new notice gets the full caption time; once stopped,
    // the notice is never cleared.
    if (!m_stopped)
        clearTimer.start();
    // Leading and trailing spaces are trimmed.
    noticeLabel->setText(text.trimmed());
    noticeLabel->show();
}

void CaptionBar::setColour(const QColor& colour)
{
    setTextColour(noticeLabel, colour);
}

void CaptionBar::clearCaption()
{
    noticeLabel->setText(QString());
}

void CaptionBar::flash()
{
    // The step count resets to 1 even if a flash is already running, so a second flash starts
    // over.
    m_flashStep = 1;
    if (!m_stopped)
        flashTimer.start();
}

void CaptionBar::flashTick()
{
    // Worked run: steps 1, 3 and 5 hide the line, 2, 4 and 6 show it, and 7 stops the timer and
    // hides it: three blinks that end hidden. Any later step falls to default and changes nothing.
    switch (m_flashStep) {
    case 1:
    case 3:
    case 5:
        noticeLabel->hide();
        break;
    case 2:
    case 4:
    case 6:
        noticeLabel->show();
        break;
    case 7:
        flashTimer.stop();
        noticeLabel->hide();
        break;
    default:
        break;
    }
    ++m_flashStep;
}

void CaptionBar::stop()
{
    m_stopped = true;
    clearTimer.stop();
    flashTimer.stop();
}
