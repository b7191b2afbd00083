#include "shell/captionBar.h"

#include "core/Durations.h"
#include "ui/controlTable.h"
#include "ui/palette.h"

#include <QLabel>

using namespace Controls;

namespace {

const Control<CaptionBar> Layout[] = {
    // name      member               kind         left top  width height  font
    {"SayCap", &CaptionBar::SayCap, Kind::Label,    0,   0, 9090,  375, {"Verdana", 14.25, true}, White, NoColour,
     Qt::AlignRight | Qt::AlignVCenter, nullptr, nullptr, true, PlainText},
};

} // namespace

CaptionBar::CaptionBar(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    tmrCaption.setInterval(Durations::CaptionMs);
    tmrFlash.setInterval(Durations::FlashMs);
    connect(&tmrCaption, &QTimer::timeout, this, &CaptionBar::clearCaption);
    connect(&tmrFlash, &QTimer::timeout, this, &CaptionBar::flashTick);
}

void CaptionBar::showNotice(const QString& text)
{
    setTextColour(SayCap, Qt::white);
    if (!m_stopped)
        tmrCaption.start();
    SayCap->setText(text.trimmed());
    SayCap->show();
}

void CaptionBar::setColour(const QColor& colour)
{
    setTextColour(SayCap, colour);
}

void CaptionBar::clearCaption()
{
    SayCap->setText(QString());
}

void CaptionBar::flash()
{
    m_flashStep = 1;
    if (!m_stopped)
        tmrFlash.start();
}

void CaptionBar::flashTick()
{
    switch (m_flashStep) {
    case 1: case 3: case 5:
        SayCap->hide();
        break;
    case 2: case 4: case 6:
        SayCap->show();
        break;
    case 7:
        tmrFlash.stop();
        SayCap->hide();
        break;
    default:
        break;
    }
    ++m_flashStep;
}

void CaptionBar::stop()
{
    m_stopped = true;
    tmrCaption.stop();
    tmrFlash.stop();
}
