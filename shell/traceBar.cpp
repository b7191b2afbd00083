#include "shell/traceBar.h"

#include "ui/twips.h"

namespace {

const QColor LightGreen(128, 255, 128);

// Segments 375 x 135 twips, 30 twips apart; the template stands at the bottom, the bar's top is
// segment 1.
constexpr int SegWidth = 375;
constexpr int SegHeight = 135;
constexpr int SegStep = SegHeight + 30;
constexpr int TemplateTop = TraceBar::Segments * SegStep;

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
    tt[Segments + 1] = new QWidget(this);
    tt[Segments + 1]->setObjectName(QStringLiteral("tt37"));
    tt[Segments + 1]->setAccessibleName(QStringLiteral("Trace"));
    tt[Segments + 1]->setGeometry(twRect(0, TemplateTop, SegWidth, SegHeight));
    tt[Segments + 1]->hide();
    setFill(tt[Segments + 1], LightGreen);
}

bool TraceBar::segmentExists(int n) const
{
    return n >= 1 && n <= Segments + 1 && (n == Segments + 1 || m_segment[n]);
}

QColor TraceBar::segmentColour(int n) const
{
    if (n == Segments + 1)
        return LightGreen;
    return segmentExists(n) ? m_segmentColour[n] : QColor();
}

void TraceBar::placeSegment(int n)
{
    tt[n]->setGeometry(twRect(0, (n - 1) * SegStep, SegWidth, SegHeight));
}

void TraceBar::createSegment(int n, const QColor& colour)
{
    if (!tt[n]) {
        tt[n] = new QWidget(this);
        tt[n]->setObjectName(QStringLiteral("tt%1").arg(n));
        tt[n]->setAccessibleName(QStringLiteral("Trace"));
    }
    placeSegment(n);
    if (colour != m_segmentColour[n] || !tt[n]->autoFillBackground()) {
        setFill(tt[n], colour);
        m_segmentColour[n] = colour;
    }
    m_segment[n] = true;
    tt[n]->show();
}

void TraceBar::removeSegment(int n)
{
    if (n < 1 || n > Segments || !m_segment[n])
        return;
    m_segment[n] = false;
    tt[n]->hide();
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
