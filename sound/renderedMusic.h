#pragma once
// Music rendered ahead into a file of 16-bit stereo frames, and the reader that plays it into the
// audio device's buffers: a repeating piece starts again at its end, a piece played once rings on
// through its tail and ends, a stopped piece fades away. A piece waits at its start until its first
// frames are written; after that, frames not yet written play as silence while the time runs on,
// so the sound keeps pace with the game's own clock.

#include <QtGlobal>

#include <atomic>
#include <memory>

namespace RenderedMusic {

constexpr int Rate = 44100;
constexpr int BytesPerFrame = 4;         // 16-bit stereo
constexpr int FadeOutFrames = Rate / 4;  // a stopped piece dies away like released notes
constexpr int FadeInFrames = Rate / 100; // a piece resumed mid-way starts without a click

// One piece's frames in an open file, written front to back while it may already be read.
struct Piece {
    Piece() = default;
    Piece(const Piece&) = delete;
    Piece& operator=(const Piece&) = delete;
    ~Piece();
    int fd = -1;                  // read by position; owned
    qint64 loopFrames = 0;        // the piece itself: a repeat starts again here
    qint64 totalFrames = 0;       // with the tail its last notes ring on for
    std::atomic<qint64> ready{0}; // frames written so far
};

class Player {
public:
    // Starts a piece at a moment of it; none plays silence. A repeating piece never ends.
    void play(std::shared_ptr<Piece> piece, bool repeat, double ms);
    // Fades out the piece that plays, when it is the repeating one or the other as asked.
    void stop(bool repeating);
    bool playing() const { return bool(m_piece); }
    // Writes the next frames over a silent buffer of that many stereo frames.
    void read(qint16* out, int frames);

private:
    void shape(qint16* out, int frames);

    std::shared_ptr<Piece> m_piece;
    bool m_repeat = false;
    qint64 m_frame = 0;
    int m_fadeIn = 0;
    int m_fadeOut = -1; // frames left of a stop's fade; -1 while not stopping
};

} // namespace RenderedMusic
