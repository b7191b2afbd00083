/*
 * Plays a pre-rendered piece out of its file into the audio callback's buffer. play sets the piece
 * and the starting frame, stop arms a fade-out, and read copies whatever frames have been written
 * so far, leaving the rest silent. shape then applies the fade-in or fade-out frame by frame. The
 * Piece's ready counter is the only state it shares with the renderer that fills the file.
 */
#include "sound/renderedMusic.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace RenderedMusic {

Piece::~Piece()
{
    if (fd >= 0)
        ::close(fd);
}

void Player::play(std::shared_ptr<Piece> piece, bool repeat, double ms)
{
    m_piece = std::move(piece);
    m_repeat = repeat;
    // Converts the start moment to a frame: 1000 ms becomes frame 44100. Negative times clamp to
    // 0.
    m_frame = std::max<qint64>(0, std::llround(ms * Rate / 1000));
    // Only a resumed start fades in, over 441 frames; a start at frame 0 begins at full level.
    m_fadeIn = m_frame > 0 ? FadeInFrames : 0;
    m_fadeOut = -1;
}

void Player::stop(bool repeating)
{
    // A stop of the other kind than the piece playing is ignored, and a fade already under way is
    // not restarted.
    if (m_piece && m_repeat == repeating && m_fadeOut < 0)
        m_fadeOut = FadeOutFrames;
}

void Player::read(qint16* out, int frames)
{
    int done = 0;
    while (done < frames && m_piece) {
        // A repeating piece wraps at loopFrames and never plays the tail, while a one-shot piece
        // runs on through its tail before ending.
        const qint64 end = m_repeat ? m_piece->loopFrames : m_piece->totalFrames;
        if (m_frame >= end) {
            if (m_repeat && end > 0) {
                m_frame = 0;
                continue;
            }
            m_piece.reset();
            break;
        }
        const qint64 ready = m_piece->ready.load(std::memory_order_acquire);
        // While nothing is written, the position does not advance, so the piece starts only once
        // its first frames exist.
        if (ready == 0)
            break; // nothing rendered yet: the piece waits at its start
        const int count = int(std::min<qint64>(frames - done, end - m_frame));
        // Frames past ready are not copied but the position still advances, so they stay silent
        // while time runs on.
        const qint64 have = std::clamp<qint64>(ready - m_frame, 0, count);
        if (have > 0) {
            char* to = reinterpret_cast<char*>(out + 2 * done);
            const size_t want = size_t(have) * BytesPerFrame;
            // pread reads by offset, so the renderer's writes to the same file never move this
            // reader.
            const ssize_t got = ::pread(m_piece->fd, to, want, off_t(m_frame * BytesPerFrame));
            // What a failed or short read did not bring plays as silence.
            const size_t brought = got > 0 ? size_t(got) : 0;
            if (brought < want)
                std::memset(to + brought, 0, want - brought);
        }
        m_frame += count;
        done += count;
    }
    if (m_fadeIn > 0 || m_fadeOut >= 0)
        shape(out, done);
}

void Player::shape(qint16* out, int frames)
{
    for (int i = 0; i < frames; ++i) {
        double gain = 1;
        // Rises from 0 at the first frame toward full over FadeInFrames.
        if (m_fadeIn > 0)
            gain *= 1.0 - double(m_fadeIn--) / FadeInFrames;
        if (m_fadeOut >= 0) {
            // At the end of the fade, the rest of the buffer is silenced and the piece is dropped,
            // so playing() turns false.
            if (m_fadeOut == 0) {
                std::fill(out + 2 * i, out + 2 * frames, qint16(0));
                m_piece.reset();
                m_fadeOut = -1;
                return;
            }
            // Falls linearly: with 11025 frames left the gain is 1, and at 1 it is 1/11025.
            gain *= double(m_fadeOut--) / FadeOutFrames;
        }
        out[2 * i] = qint16(std::lround(out[2 * i] * gain));
        out[2 * i + 1] = qint16(std::lround(out[2 * i + 1] * gain));
    }
}

} // namespace RenderedMusic
