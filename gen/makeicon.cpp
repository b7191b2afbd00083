// Draws the game's icon: a dark monolith with a pale-green edge and a "Z" cut into it, on a black
// rounded tile. Written as an SVG and, from the same figures, as PNG files in the hicolor sizes, in
// the icon theme's folder layout: <out>/hicolor/<size>x<size>/apps/<id>.png and
// <out>/hicolor/scalable/apps/<id>.svg.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <iterator>

namespace {

// Every figure is on a 256-unit square.
constexpr double Tile = 256, Corner = 40;
// Green serves as the tile's rim, every polygon outline and the fill of the lit side, in both the
// SVG and the PNG drawings.
const QColor Black(0, 0, 0), Green(133, 194, 168), Slab(28, 36, 34), Face(44, 58, 54), White(255, 255, 255);
// The monolith: front face and the lit side, as polygons.
const QPointF FrontFace[] = {{86, 38}, {164, 52}, {164, 224}, {86, 214}};
// Its left edge, from 164,52 to 164,224, is the front face's right edge, so the two faces meet
// without a gap.
const QPointF SideFace[] = {{164, 52}, {186, 40}, {186, 208}, {164, 224}};
// The "Z" on the front face.
const QPointF Zed[] = {{100, 86},  {150, 94},  {150, 106}, {116, 160}, {150, 164},
                       {150, 178}, {100, 172}, {100, 160}, {134, 106}, {100, 100}};

// Joins the points as "x,y" pairs separated by spaces, the form an SVG points attribute takes:
// {86,38},{164,52} gives "86,38 164,52".
QString points(const QPointF* begin, const QPointF* end)
{
    QStringList list;
    for (const QPointF* p = begin; p != end; ++p)
        list << QStringLiteral("%1,%2").arg(p->x()).arg(p->y());
    return list.join(QLatin1Char(' '));
}

QByteArray svg()
{
    // The first arg fills %1 with the corner radius. The seven-argument arg then fills %2 to %8 in
    // order, and every %3 in the text takes Green, so the rim, the outlines and the side face
    // share one colour.
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
               "  <rect x=\"4\" y=\"4\" width=\"248\" height=\"248\" rx=\"%1\" fill=\"%2\" stroke=\"%3\" "
               "stroke-width=\"6\"/>\n"
               "  <polygon points=\"%4\" fill=\"%5\" stroke=\"%3\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n"
               "  <polygon points=\"%6\" fill=\"%3\" stroke=\"%3\" stroke-width=\"4\" stroke-linejoin=\"round\"/>\n"
               "  <polygon points=\"%7\" fill=\"%8\"/>\n"
               "</svg>\n")
        .arg(Corner)
        .arg(Black.name(), Green.name(), points(std::begin(FrontFace), std::end(FrontFace)), Face.name(),
             points(std::begin(SideFace), std::end(SideFace)), points(std::begin(Zed), std::end(Zed)), White.name())
        .toUtf8();
}

QImage png(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    // Starting transparent keeps the pixels outside the rounded tile see-through.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets the PNG reuse the 256-unit figures. At size 48 the factor is
    // 0.1875, so the 248-unit tile becomes 46.5 pixels and the 6-unit rim 1.125.
    painter.scale(size / Tile, size / Tile);
    painter.setPen(QPen(Green, 6));
    painter.setBrush(Black);
    painter.drawRoundedRect(QRectF(4, 4, 248, 248), Corner, Corner);
    painter.setPen(QPen(Green, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Face);
    painter.drawPolygon(FrontFace, 4);
    painter.setBrush(Green);
    painter.drawPolygon(SideFace, 4);
    painter.setPen(Qt::NoPen);
    painter.setBrush(White);
    painter.drawPolygon(Zed, 10);
    return image;
}

bool write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // Creates the parent folder first. The chain stops at the first step that fails, and both the
    // count of bytes written and the flush must succeed for a true result.
    return QDir().mkpath(QFileInfo(path).path()) && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && file.flush();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: zl_makeicon <output folder> <icon name>\n");
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]) + QStringLiteral("/hicolor/");
    const QString id = QString::fromLocal8Bit(argv[2]);
    int failures = write(out + QStringLiteral("scalable/apps/") + id + QStringLiteral(".svg"), svg()) ? 0 : 1;
    for (int size : {48, 128, 256}) {
        const QString folder = out + QStringLiteral("%1x%1/apps/").arg(size);
        // Each size gets its own folder, and the ".png" suffix makes save pick the format. Every
        // folder or image that fails adds one to the count.
        if (!QDir().mkpath(folder) || !png(size).save(folder + id + QStringLiteral(".png")))
            ++failures;
    }
    if (failures)
        std::fprintf(stderr, "zl_makeicon: %d files could not be written\n", failures);
    return failures == 0 ? 0 : 1;
}
