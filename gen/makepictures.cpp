// Draws every picture of the data folder into the folder given as the only argument.
//
// All pictures are PNG data in files named *.imz, drawn at the pixel size of the control that
// shows them (15 twips to a pixel). One look throughout: black backgrounds, pale green data
// text and frames, white titles, faint grid and scanlines. A hover picture ("-s" after the
// first letter of the name) is the same button inverted: pale green fill, black label.
//
// Every picture is drawn twice: once at its size into <name>.imz, and once more at twice as many
// pixels into <name>@2x.imz for screens with two device pixels to a pixel. The second drawing runs
// the same code in the same coordinates on an image of device pixel ratio 2, so its lines and
// letters are drawn sharp rather than enlarged.
//
// The pictures and their sizes are listed in ui/pictureCatalogue.h; a picture drawn at another
// size, or one missing from the list or from the drawing, fails the build.

#include "ui/pictureCatalogue.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygon>
#include <QRadialGradient>
#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdio>

namespace {

// The palette shared by every picture. kGreen is the label and frame colour, and hover pictures
// turn it into a fill.
const QColor kGreen(133, 194, 168);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kDimGreen(40, 70, 58);   // frames of secondary panels
const QColor kFaintGreen(16, 30, 24); // grid lines
const QColor kScan(7, 12, 10);        // scanlines
// Only the caught screen uses this colour.
const QColor kAlarm(220, 40, 40);

const QString kSans = QStringLiteral("DejaVu Sans");
const QString kMono = QStringLiteral("DejaVu Sans Mono");

// main sets the folder before any drawing runs. save and main's catalogue check add to the failure
// count, which decides the exit status.
QString g_outDir;
int g_failures = 0;

// Converts twips to pixels at 15 to a pixel, rounding to the nearest: 6495 gives 433, 285 gives 19
// and 225 gives 15.
int px(int twips)
{
    return static_cast<int>(std::lround(twips / 15.0));
}

// The size is set in pixels rather than points, so it does not depend on the screen's dots per
// inch.
QFont font(const QString& family, int pixels, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(pixels);
    f.setBold(bold);
    f.setItalic(italic);
    f.setStyleStrategy(QFont::PreferAntialias);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

// Largest font of the family, at most maxPixels, whose text fits the box.
QFont fitFont(const QString& family, bool bold, const QString& text, int width, int height, int maxPixels)
{
    // Steps down one pixel at a time from maxPixels and takes the first size whose text advance
    // fits the width and whose cap height plus 2 fits the height. Because the loop stops after
    // size 6, the smallest size it tries is 6.
    for (int size = maxPixels; size > 5; --size) {
        const QFont f = font(family, size, bold);
        const QFontMetrics fm(f);
        if (fm.horizontalAdvance(text) <= width && fm.capHeight() + 2 <= height)
            return f;
    }
    // When nothing fits down to 6 pixels, the 6-pixel font is returned all the same, and the text
    // may run past the box.
    return font(family, 6, bold);
}

// Device pixels to a picture pixel in the drawing under way: 1, then 2 for the @2x files.
int g_scale = 1;

// A black picture of w x h pixels as the drawing code sees them, g_scale times as many underneath.
QImage blank(int w, int h)
{
    // RGB32 has no alpha, so every picture is opaque. The device pixel ratio keeps painter
    // coordinates in picture pixels while the image holds g_scale times as many pixels on each
    // side.
    QImage img(w * g_scale, h * g_scale, QImage::Format_RGB32);
    img.setDevicePixelRatio(g_scale);
    img.fill(kBlack);
    return img;
}

// The picture's rectangle in the drawing code's pixels, whatever its device pixel ratio.
QRect area(const QImage& img)
{
    // Divides the device size by the ratio: an 866 x 866 image at ratio 2 gives 433 x 433.
    return QRect(QPoint(0, 0), img.deviceIndependentSize().toSize());
}

// A painter whose thin straight strokes fall on the same pixels at every device pixel ratio.
// Unsmoothed, a one-pixel pen covers the pixel right of and below its line; on an image of
// ratio 2 the pen is two device pixels wide and would straddle the line instead, half a pixel
// up and to the left, and its rectangles would lose their corners. Such strokes are moved by
// half a pixel and drawn with mitred corners, which puts them where the one-pixel drawing has
// them.
class Canvas : public QPainter {
public:
    // These wrappers hide the QPainter methods rather than override them, so only calls made
    // through a Canvas pass through stroke. drawText, drawEllipse, drawArc, drawPath,
    // drawRoundedRect and the fills always go straight to QPainter.
    template <class... Args> void drawLine(Args&&... args)
    {
        stroke([&] { QPainter::drawLine(args...); });
    }
    template <class... Args> void drawRect(Args&&... args)
    {
        stroke([&] { QPainter::drawRect(args...); });
    }
    template <class... Args> void drawPolygon(Args&&... args)
    {
        stroke([&] { QPainter::drawPolygon(args...); });
    }
    template <class... Args> void drawPolyline(Args&&... args)
    {
        stroke([&] { QPainter::drawPolyline(args...); });
    }

private:
    template <class Draw> void stroke(Draw draw)
    {
        // Moves the stroke only when the ratio is above 1, antialiasing is off, a pen is set and
        // its width is at most 1, which includes the 0-width pen that setPen(QColor) gives. At
        // ratio 1 every call draws unchanged.
        const bool thinOnDense = device() && device()->devicePixelRatio() > 1 && !testRenderHint(Antialiasing)
                                 && pen().style() != Qt::NoPen && pen().widthF() <= 1.0;
        if (!thinOnDense) {
            draw();
            return;
        }
        const QPen thin = pen();
        QPen mitred = thin;
        mitred.setJoinStyle(Qt::MiterJoin);
        setPen(mitred);
        // Half a picture pixel is one device pixel at ratio 2. The translation and the pen are
        // undone right after the draw, so the next call starts from the caller's state.
        translate(0.5, 0.5);
        draw();
        translate(-0.5, -0.5);
        setPen(thin);
    }
};

// Collects each name written, with "@2x" on the second pass, so main can check that every
// catalogue entry was drawn at both ratios.
QStringList g_saved;

// Finds the catalogue entry by a linear search; if a name is listed twice, the last match wins.
// The name is taken by value because the suffix is appended to it.
void save(const QImage& img, QString name)
{
    const CataloguedPicture* listed = nullptr;
    for (const CataloguedPicture& entry : PictureCatalogue) {
        if (name == QLatin1String(entry.name))
            listed = &entry;
    }
    const QSize drawn = area(img).size();
    if (!listed) {
        std::fprintf(stderr, "zl_makepictures: %s is not in the picture catalogue\n", qPrintable(name));
        ++g_failures;
    } else if (drawn != QSize(listed->width, listed->height) || img.size() != drawn * g_scale) {
        std::fprintf(stderr,
                     "zl_makepictures: %s is %d x %d (%d x %d device pixels at ratio %d), the catalogue says %d x %d\n",
                     qPrintable(name), drawn.width(), drawn.height(), img.width(), img.height(), g_scale, listed->width,
                     listed->height);
        ++g_failures;
    }
    if (g_scale != 1)
        name += QStringLiteral("@%1x").arg(g_scale);
    g_saved << name;
    const QString path = g_outDir + QLatin1Char('/') + name + QStringLiteral(".imz");
    // The format is named outright because the ".imz" suffix does not tell Qt which format to use.
    if (!img.save(path, "PNG")) {
        std::fprintf(stderr, "zl_makepictures: cannot write %s\n", qPrintable(path));
        ++g_failures;
    }
}

// Lines and rectangles are drawn unsmoothed so they stay one pixel sharp, while text stays
// smoothed. Drawings that need curves turn antialiasing on for themselves.
void begin(Canvas& p, QImage& img)
{
    p.begin(&img);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, true);
}

// One-pixel outline just inside the rectangle.
void frame(Canvas& p, const QRect& r, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, 1));
    p.setBrush(Qt::NoBrush);
    // An unsmoothed one-pixel outline covers one pixel more to the right and below, so shrinking
    // by one puts it on the outermost pixels: for a 433-wide rectangle, on x 0 and x 432.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    p.restore();
}

// Corner brackets of the given arm length, just inside the rectangle.
void brackets(Canvas& p, const QRect& r, int arm, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, 1));
    // right() and bottom() are the last pixels inside, left + width - 1, so the arms run along the
    // edges the frame also covers.
    const int l = r.left(), t = r.top(), ri = r.right(), b = r.bottom();
    p.drawLine(l, t, l + arm, t);
    p.drawLine(l, t, l, t + arm);
    p.drawLine(ri, t, ri - arm, t);
    p.drawLine(ri, t, ri, t + arm);
    p.drawLine(l, b, l + arm, b);
    p.drawLine(l, b, l, b - arm);
    p.drawLine(ri, b, ri - arm, b);
    p.drawLine(ri, b, ri, b - arm);
    p.restore();
}

void grid(Canvas& p, const QRect& r, int step, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, 1));
    // Lines start one step in from the edges and stop before right() and bottom(), so none falls
    // on an edge: a 1024 width with step 32 gives x 32 to 992, 31 lines.
    for (int x = r.left() + step; x < r.right(); x += step)
        p.drawLine(x, r.top(), x, r.bottom());
    for (int y = r.top() + step; y < r.bottom(); y += step)
        p.drawLine(r.left(), y, r.right(), y);
    p.restore();
}

void scanlines(Canvas& p, const QRect& r, int step, const QColor& c)
{
    p.save();
    p.setPen(QPen(c, 1));
    // Rows start at top + 1 and repeat every step: with step 3, rows 1, 4, 7 and so on down to the
    // bottom.
    for (int y = r.top() + 1; y <= r.bottom(); y += step)
        p.drawLine(r.left(), y, r.right(), y);
    p.restore();
}

void text(Canvas& p, const QRect& r, int flags, const QString& s, const QFont& f, const QColor& c)
{
    // save and restore keep the font and pen from reaching the caller's later drawing.
    p.save();
    p.setFont(f);
    p.setPen(c);
    p.drawText(r, flags, s);
    p.restore();
}

// Black background with the faint grid and scanlines of the console look.
void consoleBackground(Canvas& p, const QRect& r, int gridStep)
{
    grid(p, r, gridStep, kFaintGreen);
    // The darker scanlines are drawn after the grid, so they cut through the grid lines where the
    // two cross.
    scanlines(p, r, 3, kScan);
}

// A small deterministic source of numbers for decorative hex columns.
struct Lcg {
    quint32 state;
    quint32 next()
    {
        // The fixed seed gives the same figures on every build. next drops the lowest 8 bits,
        // whose cycles are short in a generator whose modulus is a power of two.
        state = state * 1664525u + 1013904223u;
        return state >> 8;
    }
};

// Columns of dim hexadecimal figures, the "data stream" decoration.
void hexColumns(Canvas& p, const QRect& r, quint32 seed, const QColor& c)
{
    Lcg rng{seed};
    const QFont f = font(kMono, 10);
    const QFontMetrics fm(f);
    p.save();
    p.setFont(f);
    const int colWidth = fm.horizontalAdvance(QStringLiteral("0000 "));
    // Only whole columns are drawn: a column needs the width of "0000 " before the rectangle's
    // right edge, and columns sit that width plus 6 pixels apart.
    for (int x = r.left(); x + colWidth <= r.right() + 1; x += colWidth + 6) {
        // The first baseline sits one ascent below the top, so the first row's letters start at
        // the rectangle's top edge.
        for (int y = r.top() + fm.ascent(); y <= r.bottom(); y += fm.height()) {
            const quint32 v = rng.next();
            // Each figure gets its own alpha, from 18 to 57, taken from the same number whose low
            // 16 bits it shows as four upper-case hex digits. The generator advances down each
            // column and then across, so resizing the rectangle changes every later figure.
            const int shade = 18 + static_cast<int>(v % 40);
            QColor cc = c;
            cc.setAlpha(shade);
            p.setPen(cc);
            p.drawText(x, y, QStringLiteral("%1").arg(v & 0xffff, 4, 16, QLatin1Char('0')).toUpper());
        }
    }
    p.restore();
}

// A picture button: normal is a framed black plate with a pale green label,
// hover is the same plate filled pale green with a black label.
QImage buttonImage(int w, int h, const QString& label, bool hover, bool framed = true)
{
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    const QRect all(0, 0, w, h);
    if (hover)
        p.fillRect(all, kGreen);
    if (framed)
        frame(p, all, hover ? kGreen : kGreen);
    // A framed button leaves 4 pixels on each side for the label; an unframed one leaves 1.
    // Example: w-add is 38 x 8 and unframed, so its label must fit 36 x 8 at no more than 8
    // pixels.
    const int inner = framed ? 4 : 1;
    // The font is capped at 12 pixels, or at the height when the button is 12 pixels high or less.
    const QFont f = fitFont(kSans, true, label, w - 2 * inner, h - (framed ? 2 : 0), h <= 12 ? h : 12);
    text(p, all, Qt::AlignCenter, label, f, hover ? kBlack : kGreen);
    p.end();
    return img;
}

void button(const QString& name, int w, int h, const QString& label, bool withHover, bool framed = true)
{
    save(buttonImage(w, h, label, false, framed), name);
    if (withHover) {
        // Puts an "s" after the first two characters of the name.
        const QString hoverName = name.left(2) + QLatin1Char('s') + name.mid(2); // m-04 -> m-s04
        save(buttonImage(w, h, label, true, framed), hoverName);
    }
}

// A menu entry: a console line with a marker block at its left; highlighted it is inverted
// and carries an arrow at its right end.
QImage menuItemImage(int w, int h, const QString& label, const QFont& f, bool hover)
{
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    const QRect all(0, 0, w, h);
    if (hover) {
        p.fillRect(all, kGreen);
        // The marker block covers x 3 to 6 and leaves 3 pixels above and below. The label box
        // starts at x 12 and keeps 14 pixels free on the right, where the hover arrow goes.
        p.fillRect(QRect(3, 3, 4, h - 6), kBlack);
        text(p, all.adjusted(12, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, label, f, kBlack);
        // Arrow pointing at the entry.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kBlack);
        const int cy = h / 2;
        // A triangle 8 pixels high with its tip at w - 10 and its base at w - 5, centred on the
        // middle row.
        p.drawPolygon(QPolygon({QPoint(w - 5, cy - 4), QPoint(w - 10, cy), QPoint(w - 5, cy + 4)}));
    } else {
        frame(p, all, kDimGreen);
        p.fillRect(QRect(3, 3, 4, h - 6), kGreen);
        text(p, all.adjusted(12, 0, -14, 0), Qt::AlignLeft | Qt::AlignVCenter, label, f, kGreen);
    }
    p.end();
    return img;
}

// The font of a group of menu entries: the largest that fits the widest label, so that the
// entries of one menu share one size.
QFont menuFont(int w, int h, const QStringList& labels)
{
    // The cap is 13 pixels or the height less 8, whichever is smaller. The width allowed is w -
    // 30, 4 pixels narrower than the label box the entry draws into.
    const int pixels = qMin(13, h - 8);
    QFont best = fitFont(kSans, true, labels.value(0), w - 30, h, pixels);
    for (const QString& label : labels) {
        const QFont f = fitFont(kSans, true, label, w - 30, h, pixels);
        // Keeping the smallest of the fits means the widest label decides the size. Example: the
        // main menu's 125 x 23 entries allow 95 pixels of width and at most 13-pixel letters.
        if (f.pixelSize() < best.pixelSize())
            best = f;
    }
    return best;
}

// Both names are passed in, unlike button, which builds the hover name itself.
void menuItem(const QString& normalName, const QString& hoverName, int w, int h, const QString& label, const QFont& f)
{
    save(menuItemImage(w, h, label, f, false), normalName);
    save(menuItemImage(w, h, label, f, true), hoverName);
}

// The agency emblem: a hexagon with the letters TDA, centred on c.
void emblem(Canvas& p, const QPointF& c, double radius, const QColor& color, int letterPixels)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    QPolygonF hex;
    for (int i = 0; i < 6; ++i) {
        // The angles run -90, -30, 30 and so on up to 210 degrees, so the first vertex points
        // straight up.
        const double a = (60.0 * i - 90.0) * M_PI / 180.0;
        hex << QPointF(c.x() + radius * std::cos(a), c.y() + radius * std::sin(a));
    }
    p.setPen(QPen(color, 2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(hex);
    QPolygonF inner;
    for (const QPointF& q : hex)
        inner << c + (q - c) * 0.82;
    p.setPen(QPen(color, 1));
    p.drawPolygon(inner);
    p.setFont(font(kSans, letterPixels, true));
    p.setPen(color);
    // The letters are centred in the square that bounds the outer hexagon, 2 x radius on a side.
    p.drawText(QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), Qt::AlignCenter, QStringLiteral("TDA"));
    p.restore();
}

// Paragraph text wrapped into a box.
void paragraph(Canvas& p, const QRect& r, const QString& s, int pixels, const QColor& c, bool bold = false)
{
    text(p, r, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, s, font(kSans, pixels, bold), c);
}

// ---------------------------------------------------------------- main menu

void mainMenuBackground()
{
    QImage img = blank(1024, 768);
    Canvas p;
    begin(p, img);
    const QRect all(0, 0, 1024, 768);
    consoleBackground(p, all, 32);

    // Data streams down both sides of the content.
    hexColumns(p, QRect(16, 200, 170, 460), 0x5eed01u, kGreen);
    hexColumns(p, QRect(824, 200, 184, 460), 0x5eed02u, kGreen);

    // Header over the content span (x 200 .. 800).
    const QRect header(200, 56, 600, 120);
    // Antialiasing is on only while the title and subtitle are drawn; it is turned off again
    // before the one-pixel rules.
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont big = font(kSans, 64, true);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 8);
    // Soft glow behind the title.
    for (int i = 3; i >= 1; --i) {
        QColor glow = kGreen;
        glow.setAlpha(22);
        // For each i from 3 down to 1, the offsets are -i, 0 and i on both axes, nine copies per
        // ring and 27 in all. Faint at alpha 22 each, they build up a halo that grows brighter
        // towards the letters.
        for (int dx = -i; dx <= i; dx += i)
            for (int dy = -i; dy <= i; dy += i)
                text(p, QRect(header.left() + dx, 56 + dy, 600, 80), Qt::AlignHCenter | Qt::AlignVCenter,
                     QStringLiteral("ZEROLITH"), big, glow);
    }
    text(p, QRect(200, 56, 600, 80), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("ZEROLITH"), big, kWhite);
    QFont sub = font(kSans, 13, true);
    sub.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    text(p, QRect(200, 138, 600, 20), Qt::AlignHCenter | Qt::AlignVCenter,
         QStringLiteral("TELVORA DIGITAL AGENCY  -  AGENT TERMINAL"), sub, kGreen);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kGreen);
    p.drawLine(220, 166, 780, 166);
    p.setPen(kDimGreen);
    p.drawLine(220, 168, 780, 168);

    // Frames around the menu column and the boxes (the controls themselves are black).
    const QRect column(224 - 6, 208 - 6, 129 + 12, 441 + 12);
    const QRect boxes(368 - 6, 216 - 6, 433 + 12, 433 + 12);
    p.fillRect(column.adjusted(1, 1, -1, -1), kBlack);
    p.fillRect(boxes.adjusted(1, 1, -1, -1), kBlack);
    frame(p, column, kDimGreen);
    frame(p, boxes, kDimGreen);
    brackets(p, column, 10, kGreen);
    brackets(p, boxes, 14, kGreen);
    const QFont tag = font(kMono, 10, true);
    // Captions sit 16 pixels above the frame they name.
    text(p, QRect(column.left(), column.top() - 16, 200, 14), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("// MENU"), tag, kGreen);
    text(p, QRect(boxes.left(), boxes.top() - 16, 300, 14), Qt::AlignLeft | Qt::AlignVCenter,
         QStringLiteral("// TERMINAL"), tag, kGreen);
    text(p, QRect(boxes.right() - 300, boxes.top() - 16, 300, 14), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("LINK SECURE"), tag, kGreen);

    // Footer line.
    p.setPen(kDimGreen);
    p.drawLine(200, 672, 800, 672);
    text(p, QRect(200, 676, 600, 16), Qt::AlignHCenter | Qt::AlignVCenter,
         QStringLiteral("TDA SECURE TERMINAL  -  ALL CONNECTIONS ARE MONITORED"), font(kMono, 10), kGreen);
    p.end();
    // The full 1024 x 768 picture is saved as m-01.
    save(img, QStringLiteral("m-01"));
}

// Common frame of the 433 x 433 boxes: title, a rule under it and an introduction.
void boxFrame(Canvas& p, int size, const QString& title, const QString& intro)
{
    const QRect all(0, 0, size, size);
    // The grid step is 24, finer than the 32 of the full-screen backgrounds.
    consoleBackground(p, all, 24);
    frame(p, all, kDimGreen);
    brackets(p, all, 16, kGreen);
    QFont t = font(kSans, 20, true);
    t.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    text(p, QRect(20, 14, size - 40, 30), Qt::AlignLeft | Qt::AlignVCenter, title, t, kWhite);
    p.setPen(kGreen);
    p.drawLine(20, 48, size - 20, 48);
    // A 3-pixel-high block, 60 pixels wide, covers rows 46 to 48 over the left end of the rule at
    // 48.
    p.fillRect(QRect(20, 46, 60, 3), kGreen);
    // The about and welcome boxes pass no introduction and draw their own paragraph at the same
    // place.
    if (!intro.isEmpty())
        paragraph(p, QRect(20, 62, size - 40, 130), intro, 12, kGreen);
}

// Outline around a control, a few pixels outside it, with a black inside.
void controlWell(Canvas& p, const QRect& control, const QColor& c = kDimGreen, int margin = 3)
{
    // The margin widens the rectangle outward. The fill comes first so the frame lands on its
    // outermost pixels, which leaves the control itself inside a black well.
    const QRect r = control.adjusted(-margin, -margin, margin, margin);
    p.fillRect(r, kBlack);
    frame(p, r, c);
}

void caption(Canvas& p, const QRect& r, const QString& s, int flags = Qt::AlignLeft | Qt::AlignVCenter)
{
    QFont f = font(kMono, 10, true);
    f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    text(p, r, flags, s, f, kGreen);
}

void signUpBox()
{
    // px(6495) is 433, the size that matches the boxes' frame on the main menu background.
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    boxFrame(p, s, QStringLiteral("NEW AGENT SIGN-UP"),
             QStringLiteral("The agency is recruiting. Fill in the form below and press SUBMIT; "
                            "your request goes straight to our server.\n\n"
                            "Choose your codename with care: it is the name your career is saved under. "
                            "Press ENTER to move from one field to the next."));
    // Fields (positions inside the box): codename, location, e-mail.
    const QRect codename(px(3120), px(3360), px(2055), px(285));
    const QRect location(px(3120), px(3720), px(2055), px(285));
    const QRect email(px(2520), px(4080), px(2655), px(285));
    // The panel starts 22 pixels above the codename field and ends 14 below the e-mail field: 290
    // - 224 + 36 gives a height of 102.
    const QRect panel(24, codename.top() - 22, s - 48, email.bottom() - codename.top() + 36);
    p.fillRect(panel, kBlack);
    frame(p, panel, kDimGreen);
    caption(p, QRect(panel.left() + 6, panel.top() + 3, 200, 12), QStringLiteral("AGENT DETAILS"));
    for (const QRect& r : {codename, location, email})
        controlWell(p, r, kGreen, 1);
    const QFont cf = font(kSans, 12, true);
    // The label box runs from x 40 to 11 pixels left of its field, so the right-aligned labels end
    // just before the wells.
    text(p, QRect(40, codename.top(), codename.left() - 50, codename.height()), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Codename:"), cf, kWhite);
    text(p, QRect(40, location.top(), location.left() - 50, location.height()), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("Location:"), cf, kWhite);
    text(p, QRect(40, email.top(), email.left() - 50, email.height()), Qt::AlignRight | Qt::AlignVCenter,
         QStringLiteral("E-mail:"), cf, kWhite);
    // Status line.
    const QRect status(px(120), px(6120), px(6255), px(255));
    controlWell(p, status);
    caption(p, QRect(status.left(), status.top() - 17, 200, 12), QStringLiteral("SERVER STATUS"));
    p.end();
    save(img, QStringLiteral("a-01"));
}

void loadBox()
{
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    boxFrame(p, s, QStringLiteral("LOAD AGENT"),
             QStringLiteral("Your saved careers are listed below. Choose one to see its agent and cash, "
                            "then press LOAD to return to the control center.\n\n"
                            "DELETE asks you to CONFIRM within five seconds. A deleted career is gone for good."));
    // The list well is 153 x 132 pixels at 88,216.
    const QRect list(px(1320), px(3240), px(2295), px(1980));
    caption(p, QRect(list.left() - 3, list.top() - 18, 200, 12), QStringLiteral("SAVED CAREERS"));
    controlWell(p, list, kGreen);
    // The panel starts 5 pixels right of the list and stops 14 pixels short of the box's right
    // edge. It begins 3 pixels higher and is 6 taller than the list, so it lines up with the list
    // well's margin of 3.
    const QRect panel(list.right() + 5, list.top() - 3, s - list.right() - 5 - 14, list.height() + 6);
    p.fillRect(panel, kBlack);
    frame(p, panel, kDimGreen);
    caption(p, QRect(panel.left(), list.top() - 18, 200, 12), QStringLiteral("AGENT FILE"));
    p.setPen(kDimGreen);
    // The divider is at y 276.
    p.drawLine(panel.left() + 6, px(4140), panel.right() - 6, px(4140));
    p.end();
    save(img, QStringLiteral("a-02"));
}

void optionsBox()
{
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    boxFrame(p, s, QStringLiteral("OPTIONS"),
             QStringLiteral("Sound and saving preferences for this terminal. Every change takes effect at once "
                            "and is remembered for your next session."));
    const int x = px(1440);
    // x is 96. The sound frame starts at 84,208 and is 313 x 70; the career frame at 312 is 30
    // high, and the note goes 14 pixels under it.
    const QRect sound(x - 12, px(3240) - 8, s - x - 24, px(600) + 30);
    const QRect career(x - 12, px(4800) - 8, s - x - 24, 30);
    for (const QRect& r : {sound, career}) {
        p.fillRect(r, kBlack);
        frame(p, r, kDimGreen);
    }
    caption(p, QRect(sound.left(), sound.top() - 16, 200, 12), QStringLiteral("SOUND"));
    caption(p, QRect(career.left(), career.top() - 16, 200, 12), QStringLiteral("CAREER"));
    paragraph(
        p, QRect(x - 12, career.bottom() + 14, s - x - 24, 60),
        QStringLiteral("The agency also saves your career every minute while you play, whatever you choose here."), 11,
        kGreen);
    p.end();
    save(img, QStringLiteral("a-03"));
}

void scoresBox()
{
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    boxFrame(p, s, QStringLiteral("HIGH SCORES"),
             QStringLiteral("The richest careers saved on this terminal. Only the cash counts: "
                            "the agency does not care how you made it."));
    const QRect names(px(1320), px(3240), px(2175), px(1980));
    const QRect cash(px(3600), px(3240), px(1575), px(1980));
    caption(p, QRect(names.left() - 3, names.top() - 18, 200, 12), QStringLiteral("AGENT"));
    // Widened by 3 on each side to match the well's margin, so the right-aligned caption ends on
    // the well's right edge.
    caption(p, QRect(cash.left() - 3, cash.top() - 18, cash.width() + 6, 12), QStringLiteral("CASH"),
            Qt::AlignRight | Qt::AlignVCenter);
    controlWell(p, names, kGreen);
    controlWell(p, cash, kGreen);
    p.end();
    save(img, QStringLiteral("a-04"));
}

void aboutBox()
{
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    // The main menu writes the game's version at the right of the title.
    boxFrame(p, s, QStringLiteral("ABOUT ZEROLITH"), QString());
    paragraph(p, QRect(20, 62, s - 40, 150),
              QStringLiteral("Zerolith is a hacking simulation. You are a new agent of the Telvora Digital Agency: "
                             "find targets on the boards, crack their passwords, empty their bank accounts and sell "
                             "their files, all before the trace finds you.\n\n"
                             "Every server, company, person and file in this game is made up. "
                             "Please keep it that way."),
              12, kGreen);
    // The emblem is centred at x 216.5 with radius 44, between the paragraph and the captions
    // below.
    emblem(p, QPointF(s / 2.0, 264), 44, kGreen, 22);
    const QFont f = font(kMono, 11, true);
    // The main menu writes the saved folder on the line below this caption.
    text(p, QRect(20, 322, s - 40, 14), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("CAREERS ARE SAVED IN"),
         font(kSans, 10, true), kWhite);
    text(p, QRect(20, 362, s - 40, 16), Qt::AlignHCenter | Qt::AlignVCenter,
         QStringLiteral("KEYS: ESCAPE LEAVES THE WINDOW YOU ARE IN"), f, kGreen);
    text(p, QRect(20, 380, s - 40, 16), Qt::AlignHCenter | Qt::AlignVCenter,
         QStringLiteral("SCREEN: 1024 x 768 OR LARGER"), f, kGreen);
    p.end();
    save(img, QStringLiteral("a-05"));
}

void welcomeBox()
{
    const int s = px(6495);
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    boxFrame(p, s, QStringLiteral("WELCOME, AGENT"), QString());
    paragraph(p, QRect(20, 62, s - 40, 120),
              QStringLiteral("This terminal connects you to the Telvora Digital Agency.\n\n"
                             "Choose NEW AGENT to sign up for a new career, or LOAD AGENT to return to one "
                             "you have saved. The agency pays well, asks no questions and forgets you the "
                             "moment you are caught."),
              12, kGreen);
    // Radius 70 at y 262 puts the hexagon between y 192 and 332. The three readout lines go at y
    // 352, 370 and 388.
    emblem(p, QPointF(s / 2.0, 262), 70, kGreen, 32);
    // A little status readout under the emblem.
    const QFont f = font(kMono, 11, true);
    const QStringList lines = {QStringLiteral("UPLINK ........ ONLINE"), QStringLiteral("ENCRYPTION .... ACTIVE"),
                               QStringLiteral("NEW TARGETS ... POSTED HOURLY")};
    for (int i = 0; i < lines.size(); ++i)
        text(p, QRect(96, 352 + i * 18, s - 120, 16), Qt::AlignLeft | Qt::AlignVCenter, lines[i], f, kGreen);
    p.end();
    save(img, QStringLiteral("a-06"));
}

void mainMenuButtons()
{
    // SUBMIT is 178 x 19; LOAD is 40 x 15; DELETE and CONFIRM are 58 x 15. All four get hover
    // pictures.
    button(QStringLiteral("m-03"), px(2670), px(285), QStringLiteral("SUBMIT"), true);
    button(QStringLiteral("m-04"), px(600), px(225), QStringLiteral("LOAD"), true);
    button(QStringLiteral("m-07"), px(870), px(225), QStringLiteral("DELETE"), true);
    button(QStringLiteral("m-08"), px(870), px(225), QStringLiteral("CONFIRM"), true);
    const QStringList items = {QStringLiteral("NEW AGENT"),   QStringLiteral("LOAD AGENT"), QStringLiteral("OPTIONS"),
                               QStringLiteral("HIGH SCORES"), QStringLiteral("ABOUT"),      QStringLiteral("EXIT")};
    // One font serves all six entries. They are saved as m-10 to m-60, with hover pictures m-s10
    // to m-s60.
    const QFont f = menuFont(px(1875), px(345), items);
    for (int i = 0; i < items.size(); ++i)
        menuItem(QStringLiteral("m-%1").arg((i + 1) * 10), QStringLiteral("m-s%1").arg((i + 1) * 10), px(1875), px(345),
                 items[i], f);
}

// ---------------------------------------------------------------- control center

void controlCenterBackground()
{
    QImage img = blank(1024, 768);
    Canvas p;
    begin(p, img);
    consoleBackground(p, QRect(0, 0, 1024, 768), 32);

    // Header beside the exit picture.
    QFont head = font(kSans, 15, true);
    head.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    text(p, QRect(42, 8, 280, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("TELVORA CONTROL CENTER"), head,
         kWhite);
    text(p, QRect(42, 26, 280, 12), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ZEROLITH AGENT TERMINAL"),
         font(kMono, 10, true), kGreen);
    p.setPen(kDimGreen);
    p.drawLine(8, 40, 200, 40);

    // Work area: where the tool windows sit.
    const QRect work(px(3120), px(600), px(11775), px(9375));
    frame(p, work, kDimGreen);
    brackets(p, work, 18, kGreen);
    {
        // The watermark is kGreen at alpha 26. The title is centred in the work area moved 120
        // pixels down, and the emblem sits 70 pixels above the centre.
        p.save();
        QColor water = kGreen;
        water.setAlpha(26);
        QFont f = font(kSans, 96, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 10);
        text(p, work.adjusted(0, 120, 0, 0), Qt::AlignCenter, QStringLiteral("ZEROLITH"), f, water);
        emblem(p, QPointF(work.center().x(), work.center().y() - 70.0), 54, water, 26);
        p.restore();
    }
    caption(p, QRect(work.left() + 6, work.bottom() - 16, 300, 12), QStringLiteral("// WORKSPACE"));

    // Cash display region.
    caption(p, QRect(px(8160), px(1080) + 2, 200, 12), QStringLiteral("ACCOUNT BALANCE"));

    // Left column: menu, data list and trace bar.
    const QRect left(10, 176, 196, 490);
    p.fillRect(left.adjusted(1, 1, -1, -1), kBlack);
    frame(p, left, kDimGreen);
    brackets(p, left, 10, kGreen);
    caption(p, QRect(left.left(), left.top() - 16, 200, 12), QStringLiteral("// COMMAND"));
    // The data list and the tools lists take turns in the column: it stays a clean black panel.
    // Trace bar track and its caption.
    const QRect track(px(2640) - 3, px(3540) - 4, px(375) + 6, px(9480 + 135) - px(3540) + 8);
    frame(p, track, kDimGreen);
    // The 50-wide caption box starts at x 164, centring it on x 189, the middle of the track (173
    // + 15.5).
    text(p, QRect(px(2640) - 12, px(3360) - 14, 50, 12), Qt::AlignHCenter | Qt::AlignVCenter, QStringLiteral("TRACE"),
         font(kMono, 9, true), kGreen);

    // Status bar.
    const QRect bar(12, 692, 1000, 70);
    p.fillRect(bar, QColor(6, 14, 10));
    frame(p, bar, kDimGreen);
    p.setPen(kGreen);
    p.drawLine(bar.left(), bar.top(), bar.right(), bar.top());
    p.setPen(kDimGreen);
    // Dim dividers go at the listed x values, 6 pixels in from the bar's top and bottom. The
    // emblem sits left of the first one, its radius 26 spanning x 38 to 90.
    for (int x : {116, 322, 503, 668, 768})
        p.drawLine(x, bar.top() + 6, x, bar.bottom() - 6);
    emblem(p, QPointF(64, bar.center().y() + 1.0), 26, kGreen, 12);
    p.end();
    save(img, QStringLiteral("m-05"));
}

QImage exitImage(bool hover)
{
    // The picture is 25 x 28 pixels.
    const int w = px(375), h = px(420);
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    const QColor ink = hover ? kBlack : kGreen;
    if (hover)
        p.fillRect(QRect(0, 0, w, h), kGreen);
    frame(p, QRect(0, 0, w, h), kGreen);
    // Power symbol.
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setPen(QPen(ink, 2, Qt::SolidLine, Qt::RoundCap));
    const QRectF ring(w / 2.0 - 6, 4.5, 12, 12);
    // Angles are in sixteenths of a degree: the arc starts at 120 degrees and runs 240 clockwise,
    // leaving the top 120 degrees open for the stem.
    p.drawArc(ring, 120 * 16, -240 * 16);
    p.drawLine(QPointF(w / 2.0, 3), QPointF(w / 2.0, 10));
    p.setRenderHint(QPainter::Antialiasing, false);
    text(p, QRect(0, 18, w, 9), Qt::AlignCenter, QStringLiteral("EXIT"), font(kSans, 8, true), ink);
    p.end();
    return img;
}

void controlCenterPictures()
{
    save(exitImage(false), QStringLiteral("m-06"));
    save(exitImage(true), QStringLiteral("m-s06"));

    struct Item {
        int w, h;
        const char* label;
    };
    // NETWORK and PROGRAMS are 145 x 26, CONNECT and MASK are 80 x 20, and SAVE GAME is 145 x 25.
    const Item items[] = {{px(2175), px(390), "NETWORK"},
                          {px(2175), px(390), "PROGRAMS"},
                          {px(1200), px(300), "CONNECT"},
                          {px(1200), px(300), "MASK"},
                          {px(2175), px(375), "SAVE GAME"}};
    // Wide entries (1, 2, 5) share one font, the short ones (3, 4) another.
    const QFont wide = menuFont(px(2175), px(375),
                                {QStringLiteral("NETWORK"), QStringLiteral("PROGRAMS"), QStringLiteral("SAVE GAME")});
    const QFont narrow = menuFont(px(1200), px(300), {QStringLiteral("CONNECT"), QStringLiteral("MASK")});
    // Names run from l-11 to l-15, hover pictures from l-s11 to l-s15. Entries 80 pixels wide take
    // the narrow font.
    for (int i = 0; i < 5; ++i)
        menuItem(QStringLiteral("l-1%1").arg(i + 1), QStringLiteral("l-s1%1").arg(i + 1), items[i].w, items[i].h,
                 QString::fromLatin1(items[i].label), items[i].w == px(1200) ? narrow : wide);

    // Trace status lights: the trace count is written over them in white.
    struct Light {
        const char* name;
        QColor core, rim;
    };
    const Light lights[] = {{"m-12", QColor(30, 70, 170), QColor(110, 160, 255)},
                            {"m-13", QColor(170, 90, 10), QColor(255, 170, 60)},
                            {"m-14", QColor(160, 20, 20), QColor(255, 80, 80)}};
    for (const Light& l : lights) {
        // Each light is 27 x 19. The gradient is centred with radius w / 1.6, about 16.9: rim
        // colour at the centre, core at 55%, and the core darkened by a factor of 2.5 at the edge.
        const int w = px(405), h = px(285);
        QImage img = blank(w, h);
        Canvas p;
        begin(p, img);
        p.setRenderHint(QPainter::Antialiasing, true);
        QRadialGradient g(QPointF(w / 2.0, h / 2.0), w / 1.6);
        g.setColorAt(0.0, l.rim);
        g.setColorAt(0.55, l.core);
        g.setColorAt(1.0, l.core.darker(250));
        p.setPen(QPen(l.rim, 1));
        p.setBrush(g);
        // The half-pixel inset puts the antialiased one-pixel outline on the outermost whole
        // pixels.
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1.0, h - 1.0), 4, 4);
        p.end();
        save(img, QString::fromLatin1(l.name));
    }
}

// Small pictures of the control center itself.
void controlCenterSmallPictures()
{
    { // Entry marker: a horizontal lozenge, the same on both sides of an entry.
        QImage img = blank(px(225), px(120));
        Canvas p;
        begin(p, img);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        // The area's size, not the image's, keeps the lozenge the same at both ratios: 15 x 8
        // picture pixels.
        const double w = area(img).width(), h = area(img).height();
        p.drawPolygon(QPolygonF({QPointF(0, h / 2), QPointF(w / 2, 0.5), QPointF(w, h / 2), QPointF(w / 2, h - 0.5)}));
        p.end();
        save(img, QStringLiteral("w-marker"));
    }
    { // Data list bar.
        QImage img = blank(px(2130), px(120));
        Canvas p;
        begin(p, img);
        p.fillRect(area(img), kGreen);
        QFont f = font(kSans, 7, true);
        f.setLetterSpacing(QFont::AbsoluteSpacing, 1);
        text(p, area(img).adjusted(4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("DATA LIST"), f,
             kBlack);
        for (int i = 0; i < 3; ++i)
            p.fillRect(QRect(area(img).width() - 8 - i * 6, 2, 4, area(img).height() - 4), kBlack);
        p.end();
        save(img, QStringLiteral("w-listbar"));
    }
    // These unframed labels have no hover picture: delete is 77 x 8 and add is 38 x 8.
    button(QStringLiteral("w-delete"), px(1155), px(120), QStringLiteral("delete"), false, false);
    button(QStringLiteral("w-add"), px(570), px(120), QStringLiteral("add"), false, false);

    // Time controls: play, pause, fast forward.
    auto timeControl = [](const QString& name, int w, int h, int kind) {
        QImage img = blank(w, h);
        Canvas p;
        begin(p, img);
        // The frame is drawn while antialiasing is still off, so it stays one pixel sharp; only
        // the symbols are smoothed.
        frame(p, area(img), kDimGreen);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(kGreen);
        const double cy = h / 2.0;
        if (kind == 0) {
            p.drawPolygon(QPolygonF({QPointF(3.5, 2.5), QPointF(w - 2.5, cy), QPointF(3.5, h - 2.5)}));
        } else if (kind == 1) {
            // Two 3-pixel bars with a 4-pixel gap, from w / 2 - 2 to w / 2 + 2, around the middle.
            p.drawRect(QRectF(w / 2.0 - 5, 2.5, 3, h - 5.0));
            p.drawRect(QRectF(w / 2.0 + 2, 2.5, 3, h - 5.0));
        } else {
            p.drawPolygon(QPolygonF({QPointF(3, 2.5), QPointF(w / 2.0, cy), QPointF(3, h - 2.5)}));
            p.drawPolygon(QPolygonF({QPointF(w / 2.0, 2.5), QPointF(w - 3.0, cy), QPointF(w / 2.0, h - 2.5)}));
        }
        p.end();
        save(img, name);
    };
    // Play is 12 x 12; pause and fast forward are 20 x 12.
    timeControl(QStringLiteral("w-normal"), px(180), px(180), 0);
    timeControl(QStringLiteral("w-pause"), px(300), px(180), 1);
    timeControl(QStringLiteral("w-fast"), px(300), px(180), 2);
}

// ---------------------------------------------------------------- message box, tool windows

void messageBox()
{
    // The box is 235 x 156.
    const int w = px(3525), h = px(2340);
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    consoleBackground(p, area(img), 16);
    frame(p, area(img), kGreen);
    // The brackets sit 2 pixels inside the frame.
    brackets(p, area(img).adjusted(2, 2, -2, -2), 8, kGreen);
    p.setPen(kDimGreen);
    p.drawLine(16, 44, w - 17, 44);
    p.setPen(kGreen);
    // A bright 48-pixel segment at the middle of the dim rule.
    p.drawLine(w / 2 - 24, 44, w / 2 + 24, 44);
    p.end();
    save(img, QStringLiteral("i-01"));
    button(QStringLiteral("m-02"), px(705), px(225), QStringLiteral("CLOSE"), true);
}

// The frame shared by the tool windows: title band at the top, a rule above the bottom row.
void toolFrame(Canvas& p, int w, int h, int bottomRule)
{
    consoleBackground(p, QRect(0, 0, w, h), 16);
    // The title band covers rows 1 to 30, inside the frame, with its own scanlines. A bright rule
    // at 31 and a dim one at 33 close it off.
    p.fillRect(QRect(1, 1, w - 2, 30), QColor(6, 16, 12));
    scanlines(p, QRect(1, 1, w - 2, 30), 3, QColor(10, 22, 17));
    frame(p, QRect(0, 0, w, h), kGreen);
    p.setPen(kGreen);
    p.drawLine(1, 31, w - 2, 31);
    p.setPen(kDimGreen);
    p.drawLine(1, 33, w - 2, 33);
    // A bottomRule of 0 means no rule.
    if (bottomRule > 0) {
        p.drawLine(4, bottomRule, w - 5, bottomRule);
    }
    // The brackets enclose the area from y 36 down to 2 pixels above the rule, or to 4 above the
    // bottom. For i-02 (251 x 231, rule at 200) that is a height of 162.
    brackets(p, QRect(3, 36, w - 6, (bottomRule > 0 ? bottomRule - 2 : h - 4) - 36), 6, kDimGreen.lighter(150));
}

void toolWindowPictures()
{
    {
        const int w = px(3765), h = px(3465);
        QImage img = blank(w, h);
        Canvas p;
        begin(p, img);
        toolFrame(p, w, h, 200);
        p.end();
        save(img, QStringLiteral("i-02"));
    }
    { // Automatic proxy: a short window with a routing diagram along its bottom.
        // 251 x 82. Four nodes 60 pixels apart on y 64, joined by a dashed line. The nodes are
        // drawn after the line so the black fill of the two proxies covers it, and the labels
        // begin just under each 3-pixel circle.
        const int w = px(3765), h = px(1230);
        QImage img = blank(w, h);
        Canvas p;
        begin(p, img);
        toolFrame(p, w, h, 0);
        const int y = 64;
        const int xs[] = {52, 112, 172, 232};
        const char* labels[] = {"YOU", "PROXY", "PROXY", "NET"};
        p.setPen(QPen(kDimGreen, 1, Qt::DashLine));
        p.drawLine(xs[0], y, xs[3], y);
        p.setRenderHint(QPainter::Antialiasing, true);
        for (int i = 0; i < 4; ++i) {
            p.setPen(QPen(kGreen, 1));
            p.setBrush(i == 0 || i == 3 ? QBrush(kGreen) : QBrush(kBlack));
            p.drawEllipse(QPointF(xs[i], y), 3, 3);
            text(p, QRect(xs[i] - 24, y + 4, 48, 10), Qt::AlignHCenter | Qt::AlignTop, QString::fromLatin1(labels[i]),
                 font(kMono, 8, true), kGreen);
        }
        p.end();
        save(img, QStringLiteral("m-09"));
    }

    // Corner buttons: a frame with a filled triangle in the corner it sends the window to.
    for (int corner = 0; corner < 4; ++corner) {
        const int s = px(225);
        QImage img = blank(s, s);
        Canvas p;
        begin(p, img);
        frame(p, area(img), kGreen);
        const bool right = corner == 1 || corner == 3;
        const bool bottom = corner >= 2;
        // Corner 0 is top left, 1 top right, 2 bottom left and 3 bottom right. In the 15-pixel
        // square the right angle sits at 2 or 12, one pixel clear of the frame, with 8-pixel legs
        // running inward.
        const int x0 = right ? s - 3 : 2, y0 = bottom ? s - 3 : 2;
        const int dx = right ? -1 : 1, dy = bottom ? -1 : 1;
        QPolygon tri({QPoint(x0, y0), QPoint(x0 + dx * 8, y0), QPoint(x0, y0 + dy * 8)});
        p.setPen(kGreen);
        p.setBrush(kGreen);
        p.drawPolygon(tri);
        p.end();
        save(img, QStringLiteral("pos-0%1").arg(corner + 1));
    }

    { // Close cross.
        QImage img = blank(px(135), px(150));
        Canvas p;
        begin(p, img);
        p.setRenderHint(QPainter::Antialiasing, true);
        // A width of 1.6 puts these lines outside stroke's rule. Ending 1.5 pixels inside keeps
        // the round caps within the 9 x 10 picture.
        p.setPen(QPen(kWhite, 1.6, Qt::SolidLine, Qt::RoundCap));
        const double w = area(img).width(), h = area(img).height();
        p.drawLine(QPointF(1.5, 1.5), QPointF(w - 1.5, h - 1.5));
        p.drawLine(QPointF(w - 1.5, 1.5), QPointF(1.5, h - 1.5));
        p.end();
        save(img, QStringLiteral("w-x"));
    }
    // The unframed bracketed labels are 62 x 10; ABOUT AUTOPROXY is 190 x 10.
    button(QStringLiteral("w-close"), px(930), px(150), QStringLiteral("[ CLOSE ]"), false, false);
    button(QStringLiteral("w-open"), px(930), px(150), QStringLiteral("[ OPEN ]"), false, false);
    button(QStringLiteral("w-about"), px(2850), px(150), QStringLiteral("[ ABOUT AUTOPROXY ]"), false, false);

    // Buttons inside the tool windows.
    const struct {
        const char* name;
        const char* label;
    } buttons[] = {{"w-connect", "CONNECT"},
                   {"w-disconnect", "DISCONNECT"},
                   {"w-crack", "CRACK"},
                   {"w-cancel", "CANCEL"},
                   {"w-lookup", "LOOK UP"},
                   {"w-upgrade", "UPGRADE"},
                   {"w-description", "DESCRIPTION"},
                   {"w-copyfile", "COPY FILE"},
                   {"w-sellfiles", "SELL FILES"},
                   {"w-publicfiles", "PUBLIC FILES"},
                   {"w-sellfile", "SELL FILE"},
                   {"w-viewfile", "VIEW FILE"}};
    // Each tool button is 90 x 25, framed and without a hover picture.
    for (const auto& b : buttons)
        button(QString::fromLatin1(b.name), px(1350), px(375), QString::fromLatin1(b.label), false);
    button(QStringLiteral("w-cpu"), px(1320), px(330), QStringLiteral("CPU"), false);
    button(QStringLiteral("w-ok"), px(1350), px(375), QStringLiteral("OK"), false);
    button(QStringLiteral("w-transfer"), px(1350), px(375), QStringLiteral("TRANSFER"), false);
    button(QStringLiteral("w-confirm"), px(450), px(285), QStringLiteral("GO"), false);
}

// A document with a folded corner and lines of text.
QImage fileIcon(int s)
{
    QImage img = blank(s, s);
    Canvas p;
    begin(p, img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const double m = s / 8.0;
    // The page keeps s / 8 clear on each side, and its outline sits on half-pixel positions so the
    // smoothed line lands on whole pixels. The fold is a quarter of the size.
    const double l = m + 0.5, t = 0.5, r = s - m - 0.5, b = s - 0.5;
    const double fold = s / 4.0;
    QPainterPath page;
    page.moveTo(l, t);
    page.lineTo(r - fold, t);
    page.lineTo(r, t + fold);
    page.lineTo(r, b);
    page.lineTo(l, b);
    page.closeSubpath();
    p.setPen(QPen(kGreen, s >= 24 ? 1.5 : 1.0));
    p.setBrush(QColor(8, 20, 15));
    p.drawPath(page);
    p.drawPolyline(QPolygonF({QPointF(r - fold, t), QPointF(r - fold, t + fold), QPointF(r, t + fold)}));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(kGreen);
    const int x0 = static_cast<int>(l) + (s >= 24 ? 4 : 2);
    const int x1 = static_cast<int>(r) - (s >= 24 ? 4 : 2);
    const int step = s >= 24 ? 4 : 3;
    int row = 0;
    // Lines start one step below the fold, and every third one is half length. Example s = 32: x 8
    // to 23, lines at y 12, 16, 20, 24 and 28, the one at 20 ending at x 15.
    for (int y = static_cast<int>(t + fold) + step; y < b - 2; y += step, ++row)
        p.drawLine(x0, y, row % 3 == 2 ? (x0 + x1) / 2 : x1, y);
    p.end();
    return img;
}

void caughtScreen()
{
    // 336 x 281 pixels.
    const int w = px(5040), h = px(4215);
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    consoleBackground(p, area(img), 16);
    // The strip along the top edge is where the window is dragged.
    p.fillRect(QRect(0, 0, w, 8), kAlarm);
    frame(p, area(img), kAlarm);
    // Trace route: hops from the server back to the agent's terminal.
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPointF hops[] = {{40, 70}, {98, 46}, {150, 80}, {212, 50}, {262, 84}, {296, 58}};
    p.setPen(QPen(kDimGreen.lighter(140), 1, Qt::DashLine));
    // Dashed lines join the six hops in turn. Only the first five get circles; the last is marked
    // with a red ring of radius 9 and cross-hair arms of 14.
    for (int i = 0; i + 1 < 6; ++i)
        p.drawLine(hops[i], hops[i + 1]);
    p.setPen(QPen(kGreen, 1));
    p.setBrush(kBlack);
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(hops[i], 3, 3);
    p.setPen(QPen(kAlarm, 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(hops[5], 9, 9);
    p.drawLine(hops[5] + QPointF(-14, 0), hops[5] + QPointF(14, 0));
    p.drawLine(hops[5] + QPointF(0, -14), hops[5] + QPointF(0, 14));
    p.setRenderHint(QPainter::Antialiasing, false);
    // The label ends at x 329, right-aligned under the last hop.
    text(p, QRect(250, 96, 80, 10), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("YOUR TERMINAL"),
         font(kMono, 8, true), kAlarm);

    QFont big = font(kSans, 26, true);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    text(p, QRect(0, 112, w, 34), Qt::AlignCenter, QStringLiteral("TRACE COMPLETE"), big, kWhite);
    text(p, QRect(0, 146, w, 22), Qt::AlignCenter, QStringLiteral("YOU HAVE BEEN CAUGHT"), font(kSans, 17, true),
         kAlarm);
    p.setPen(kDimGreen);
    p.drawLine(24, 176, w - 25, 176);
    text(p, QRect(20, 184, w - 40, 56), Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
         QStringLiteral("The trace reached your terminal and the agency has never heard of you.\n"
                        "Your career is over."),
         font(kSans, 11, true), kGreen);
    // Continue prompt.
    const QRect prompt(w / 2 - 90, h - 36, 180, 22);
    frame(p, prompt, kGreen);
    text(p, prompt, Qt::AlignCenter, QStringLiteral("CLICK TO CONTINUE >>"), font(kSans, 11, true), kGreen);
    p.end();
    save(img, QStringLiteral("m-16"));
}

void titlePicture()
{
    // Its size is in pixels, not converted from twips.
    const int w = 163, h = 52;
    QImage img = blank(w, h);
    Canvas p;
    begin(p, img);
    scanlines(p, area(img), 3, QColor(10, 18, 14));
    QFont t = font(kSans, 24, true);
    t.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QColor glow = kGreen;
    glow.setAlpha(60);
    // The eight neighbouring offsets, the centre skipped, lay a glow at alpha 60 before the white
    // title goes on top.
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy)
                text(p, QRect(dx, 2 + dy, w, 32), Qt::AlignCenter, QStringLiteral("ZEROLITH"), t, glow);
    text(p, QRect(0, 2, w, 32), Qt::AlignCenter, QStringLiteral("ZEROLITH"), t, kWhite);
    p.setPen(kGreen);
    // The rule keeps 8 pixels clear at each end.
    p.drawLine(8, 36, w - 9, 36);
    QFont s = font(kSans, 8, true);
    s.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    text(p, QRect(0, 39, w, 11), Qt::AlignCenter, QStringLiteral("TELVORA DIGITAL AGENCY"), s, kGreen);
    p.end();
    save(img, QStringLiteral("w-title"));
}

} // namespace

int main(int argc, char** argv)
{
    // Fonts and text drawing need the application object to exist first.
    QGuiApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: zl_makepictures <output folder>\n");
        return 2;
    }
    g_outDir = QString::fromLocal8Bit(argv[1]);
    if (!QDir().mkpath(g_outDir)) {
        std::fprintf(stderr, "zl_makepictures: cannot create %s\n", argv[1]);
        return 1;
    }

    // Every drawing reads g_scale through blank and save, so the whole list runs once at ratio 1
    // and once at ratio 2.
    for (const int scale : {1, 2}) {
        g_scale = scale;
        mainMenuBackground();
        signUpBox();
        loadBox();
        optionsBox();
        scoresBox();
        aboutBox();
        welcomeBox();
        mainMenuButtons();

        controlCenterBackground();
        controlCenterPictures();
        controlCenterSmallPictures();

        messageBox();
        toolWindowPictures();
        // m-15 is 32 pixels square; m-17 is px(240), 16 pixels.
        save(fileIcon(32), QStringLiteral("m-15"));
        save(fileIcon(px(240)), QStringLiteral("m-17"));
        caughtScreen();
        titlePicture();
    }

    // Pictures missing from the catalogue were already counted by save. This loop catches the
    // reverse: a catalogue entry without both its plain and its @2x file.
    for (const CataloguedPicture& entry : PictureCatalogue) {
        for (const QString& name :
             {QString::fromLatin1(entry.name), QString::fromLatin1(entry.name) + QStringLiteral("@2x")}) {
            if (!g_saved.contains(name)) {
                std::fprintf(stderr, "zl_makepictures: %s is in the catalogue but not drawn\n", qPrintable(name));
                ++g_failures;
            }
        }
    }
    // Exits with 2 for a usage error, 1 when any check or write failed, and 0 otherwise.
    return g_failures == 0 ? 0 : 1;
}
