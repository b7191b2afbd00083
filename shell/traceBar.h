#pragma once
// The control center's trace bar: 36 segments stacked upwards, numbered from the top, that the
// trace removes as its seconds run out, and that breathe slowly while no trace runs. Segment 37
// is the hidden template at the bottom.

#include <QColor>
#include <QWidget>
#include <array>

class TraceBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Segments = 36;

    explicit TraceBar(QWidget* parent = nullptr);

    // Makes sure all 36 segments exist, placed and coloured.
    void fillSegments();
    // Rebuilds the bar from scratch and restarts the idle breathing.
    void rebuild();
    // Removes segments 1 to upTo; a segment already gone stays gone.
    void removeSegments(int upTo);
    // One breath of the idle bar: shrink down to segment 5, grow back up to segment 2.
    void idleStep();

    // Segment n (1..36) exists; 37 is the template.
    bool segmentExists(int n) const;
    QColor segmentColour(int n) const;
    bool idleGrowing() const { return m_growing; }
    int idleCounter() const { return m_idleCounter; }

    std::array<QWidget*, Segments + 2> segmentWidgets{}; // 1..36 segments, 37 the template

private:
    void createSegment(int n, const QColor& colour);
    void removeSegment(int n);

    bool m_growing = false;
    int m_idleCounter = 0;
    std::array<bool, Segments + 2> m_segment{};
    std::array<QColor, Segments + 2> m_segmentColour{};
};
