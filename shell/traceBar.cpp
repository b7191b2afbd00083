#include "shell/traceBar.h"

#include "ui/controlTable.h"

using namespace Controls;

namespace {

constexpr QRgb LightGreen = 0xff80ff80;

// Segment 1 at the bar's top, each next one 30 twips below the one before; the template,
// segment 37, at the bottom. Only a segment that exists shows, in the colour of its number.
// clang-format off
const Control<TraceBar> Layout[] = {
    // name  member                          kind      left top width height  font text colour  fill
    {"tt%1", {&TraceBar::segmentWidgets, 1}, Kind::Panel, 0, 0, 375, 135, {}, NoColour,    LightGreen, {}, nullptr, "Trace",
     false, None, {TraceBar::Segments + 1, 0, 135 + 30}},
};
// clang-format on

void setFill(QWidget* widget, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

} // namespace

TraceBar::TraceBar(QWidget* parent)
    : QWidget(parent)
{
    // The bar only shows; clicks and moves reach the design area below it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    buildControls(this, this, Layout);
}

bool TraceBar::segmentExists(int n) const
{
    return n >= 1 && n <= Segments + 1 && (n == Segments + 1 || m_segment[n]);
}

QColor TraceBar::segmentColour(int n) const
{
    if (n == Segments + 1)
        return QColor::fromRgba(LightGreen);
    return segmentExists(n) ? m_segmentColour[n] : QColor();
}

void TraceBar::createSegment(int n, const QColor& colour)
{
    if (colour != m_segmentColour[n]) {
        setFill(segmentWidgets[n], colour);
        m_segmentColour[n] = colour;
    }
    m_segment[n] = true;
    segmentWidgets[n]->show();
}

void TraceBar::removeSegment(int n)
{
    if (n < 1 || n > Segments || !m_segment[n])
        return;
    m_segment[n] = false;
    segmentWidgets[n]->hide();
}

void TraceBar::fillSegments()
{
    for (int n = Segments; n >= 1; --n)
        createSegment(n, QColor(qMin(255, 2 * n + 40), qMin(255, 2 * n + 40), qMin(255, 6 * n + 40)));
}

void TraceBar::rebuild()
{
    for (int n = 1; n <= Segments; ++n)
        removeSegment(n);
    fillSegments();
    m_growing = false;
    m_idleCounter = 0;
}

void TraceBar::removeSegments(int upTo)
{
    for (int n = 1; n <= qMin(upTo, Segments); ++n)
        removeSegment(n);
}

void TraceBar::idleStep()
{
    if (!m_growing) {
        ++m_idleCounter;
        if (m_idleCounter < 1 || m_idleCounter > Segments || !m_segment[m_idleCounter]) {
            rebuild();
            return;
        }
        removeSegment(m_idleCounter);
        if (m_idleCounter == 5)
            m_growing = true;
        return;
    }
    const int n = m_idleCounter;
    if (n < 1 || n > Segments || m_segment[n] || !segmentExists(n + 1)) {
        rebuild();
        return;
    }
    // A segment made again looks like the lowest-numbered one still standing.
    int model = n + 1;
    while (model <= Segments && !m_segment[model])
        ++model;
    createSegment(n, segmentColour(model));
    --m_idleCounter;
    if (n == 2)
        m_growing = false;
}
