/*
 * These tests check the data the game reads: how a random stealable file is picked, how pictures
 * load, and whether the built data folder, icons and committed text files have the shapes their
 * readers rely on. Files are written into the fixture's folder, or the built data is copied in
 * with copyRealDataFolder, before each check. Pictures are recognised by their content, so PNG
 * data under an .imz name loads. Random draws are queued through queueRandomDraws so that the file
 * each draw picks can be checked.
 */
#include "ui/pictureStore.h"
#include "core/Folders.h"
#include "core/Random.h"
#include "core/TextFile.h"
#include "support/gameFixture.h"
#include "ui/StealableFiles.h"
#include "ui/pictureButton.h"
#include "ui/pictureCatalogue.h"
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <memory>

using PictureStoreTest = GameFixture;

TEST_F(PictureStoreTest, RandomFileCoversTheFolderWithHalfWeightEnds)
{
    // With no files folder, the pick is an empty name rather than a failure.
    EXPECT_EQ(StealableFiles::randomFileName(), QString()); // no folder at all
    writeFile("id/files/only.txt", {QStringLiteral("5")});
    StealableFiles::reloadFileListing(); // the game reads the listing once; the test changed it
    EXPECT_EQ(StealableFiles::randomFileName(), QStringLiteral("only.txt"));

    for (int i = 0; i < 9; ++i)
        writeFile(QStringLiteral("id/files/f%1.txt").arg(i), {QStringLiteral("5")});
    StealableFiles::reloadFileListing();
    // Ten files: index roundHalfToEven(r * 9); 0.05 -> 0 (first), 0.06 -> 1, 0.97 -> 9 (last).
    queueRandomDraws({0.05, 0.06, 0.97});
    EXPECT_EQ(StealableFiles::randomFileName(), QStringLiteral("f0.txt"));
    EXPECT_EQ(StealableFiles::randomFileName(), QStringLiteral("f1.txt"));
    // The listing puts f0 to f8 before only.txt, so index 9, the last, is only.txt.
    EXPECT_EQ(StealableFiles::randomFileName(), QStringLiteral("only.txt"));
    QSet<QString> seen;
    // The two end files each come up about once in 18 draws, so 400 draws almost surely see all
    // ten. No draw gives an empty name.
    for (int i = 0; i < 400; ++i)
        seen.insert(StealableFiles::randomFileName());
    EXPECT_EQ(seen.size(), 10);
    EXPECT_FALSE(seen.contains(QString()));
}

TEST_F(PictureStoreTest, PicturesLoadByContentAndMissingOnesKeepTheOldPicture)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QDir().mkpath(path("id"));
    // Saved as PNG under an .imz name, this file loads because the format is judged from its
    // content.
    ASSERT_TRUE(image.save(path("id/m-12.imz"), "PNG"));
    writeRaw("id/m-13.imz", "not a picture");
    PictureStore& store = PictureStore::instance();
    store.blueTraceLight = QPixmap();
    QPixmap kept(2, 2);
    // A marker size distinct from the 4 by 3 image shows whether the unreadable m-13 replaced this
    // picture.
    store.orangeTraceLight = kept;
    store.loadPictures();
    EXPECT_EQ(store.blueTraceLight.size(), QSize(4, 3));
    EXPECT_EQ(store.orangeTraceLight.size(), QSize(2, 2)); // unreadable file: the old picture stays
    // A missing file, given with backslash separators, loads as a null pixmap.
    EXPECT_TRUE(loadPicture(QStringLiteral("\\id\\nothing.imz")).isNull());
}

TEST_F(PictureStoreTest, BuiltDataFolderHoldsTheWholeCatalogue)
{
    copyRealDataFolder();
    // Every picture at its size, and drawn again at twice its pixels for dense screens.
    for (const CataloguedPicture& entry : PictureCatalogue) {
        // Each catalogue entry is checked at its own size and again as @2x at exactly double both
        // dimensions.
        for (const int density : {1, 2}) {
            const QString suffix = density == 1 ? QStringLiteral(".imz") : QStringLiteral("@2x.imz");
            QImageReader reader(path(QStringLiteral("id/") + QLatin1String(entry.name) + suffix));
            // The .imz suffix names no image format, so the reader has to decide from the bytes.
            reader.setDecideFormatFromContent(true);
            const QImage picture = reader.read();
            EXPECT_FALSE(picture.isNull()) << entry.name << " x" << density;
            EXPECT_EQ(picture.size(), QSize(entry.width, entry.height) * density) << entry.name << " x" << density;
        }
    }
    QStringList words;
    // The word list has at least 1760 entries, all plain lowercase letters.
    ASSERT_TRUE(TextFile::readLines(path("id/x-09.imz"), words));
    EXPECT_GE(words.size(), 1760);
    for (const QString& word : words)
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[a-z]+$")).match(word).hasMatch()) << word.toStdString();
    for (const char* text : {"x-10.imz", "p-01.imz", "fly.txt"})
        EXPECT_FALSE(readRaw(QStringLiteral("id/") + QLatin1String(text)).isEmpty()) << text;
    EXPECT_GE(Folders::listFolder(path("id/files")).size(), 12);
}

// The game's icon beside the program: the three theme sizes drawn at their size, and the SVG.
TEST_F(PictureStoreTest, TheIconIsDrawnInEveryThemeSize)
{
    // ZL_DATA_DIR, when set, replaces the program's own folder as the data location.
    const QString base = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath());
    for (int size : {48, 128, 256}) {
        const QDir folder(QStringLiteral("%1/icons/hicolor/%2x%2/apps").arg(base).arg(size));
        const QStringList pngs = folder.entryList({QStringLiteral("*.png")});
        // Exactly one PNG per theme size, and its image must be square at that size.
        ASSERT_EQ(pngs.size(), 1) << size;
        EXPECT_EQ(QImage(folder.filePath(pngs.front())).size(), QSize(size, size));
    }
    const QDir scalable(base + QStringLiteral("/icons/hicolor/scalable/apps"));
    const QStringList svgs = scalable.entryList({QStringLiteral("*.svg")});
    ASSERT_EQ(svgs.size(), 1);
    QFile svg(scalable.filePath(svgs.front()));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<svg "));
}

// The committed text files as the readers expect them: CR LF after every line, and the word list,
// processor offer, letter, ticker and stealable files within the limits their readers rely on.
TEST_F(PictureStoreTest, CommittedTextFilesKeepTheirFormats)
{
    copyRealDataFolder();
    auto linesOf = [this](const QString& relative) {
        const QByteArray bytes = readRaw(QStringLiteral("id/") + relative);
        // The three counts must match: one CR per LF and each LF preceded by CR, so no bare CR or
        // bare LF is allowed.
        EXPECT_TRUE(bytes.endsWith("\r\n")) << qPrintable(relative);
        EXPECT_EQ(bytes.count('\r'), bytes.count('\n')) << qPrintable(relative);
        EXPECT_EQ(bytes.count('\n'), bytes.count("\r\n")) << qPrintable(relative);
        QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
        // The final CR LF leaves an empty last piece after the split, which is dropped here.
        lines.removeLast();
        return lines;
    };

    const QStringList words = linesOf(QStringLiteral("x-09.imz"));
    EXPECT_GE(words.size(), 1760);
    // Putting the words into a set shows whether any are duplicated.
    EXPECT_EQ(QSet<QString>(words.begin(), words.end()).size(), words.size());
    for (const QString& word : words)
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[a-z]{3,10}$")).match(word).hasMatch()) << qPrintable(word);

    // Processor offer: speed and price pairs, both climbing; speeds from above 100 to 2000 or more.
    const QStringList offer = linesOf(QStringLiteral("p-01.imz"));
    ASSERT_EQ(offer.size() % 2, 0);
    ASSERT_GE(offer.size(), 20);
    // Starting at 100 forces the first speed above 100. Prices may repeat but never fall, and each
    // must stay below 2^31 so it fits a signed 32-bit value.
    qint64 lastSpeed = 100;
    qint64 lastPrice = 0;
    for (int i = 0; i < offer.size(); i += 2) {
        bool speedOk = false;
        bool priceOk = false;
        const qint64 speed = offer[i].toLongLong(&speedOk);
        const qint64 price = offer[i + 1].toLongLong(&priceOk);
        ASSERT_TRUE(speedOk && priceOk) << i;
        EXPECT_GT(speed, lastSpeed) << i;
        EXPECT_GE(price, lastPrice) << i;
        EXPECT_LT(price, qint64(1) << 31) << i;
        lastSpeed = speed;
        lastPrice = price;
    }
    EXPECT_GE(lastSpeed, 2000);

    const int letterLines = linesOf(QStringLiteral("x-10.imz")).size();
    EXPECT_GE(letterLines, 15);
    EXPECT_LE(letterLines, 40);

    // The ticker: at least 60 lines of text; the menu shows only the first 300 lines.
    int tickerLines = 0;
    int tickerTexts = 0;
    for (const QString& line : linesOf(QStringLiteral("fly.txt"))) {
        if (line.trimmed().isEmpty())
            continue;
        ++tickerLines;
        // Lines holding only ";" count toward the 300-line limit but not toward the 60 lines of
        // text.
        tickerTexts += line.trimmed() != QLatin1String(";") ? 1 : 0;
    }
    EXPECT_GE(tickerTexts, 60);
    EXPECT_LE(tickerLines, 300);

    // Stealable files: a value in 1..32767 first, then text without commas, quotes or "%".
    const QStringList files = QDir(path("id/files")).entryList(QDir::Files);
    EXPECT_GE(files.size(), 12);
    for (const QString& name : files) {
        SCOPED_TRACE(qPrintable(name));
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^[a-z0-9_]+\\.[a-z0-9_.]+$")).match(name).hasMatch());
        const QStringList lines = linesOf(QStringLiteral("files/") + name);
        ASSERT_GE(lines.size(), 4);
        bool valueOk = false;
        // The first line must parse as an integer from 1 to 32767; the later lines are checked
        // only for forbidden characters.
        const int value = lines[0].toInt(&valueOk);
        EXPECT_TRUE(valueOk && value >= 1 && value <= 32767) << qPrintable(lines[0]);
        for (int i = 1; i < lines.size(); ++i)
            EXPECT_FALSE(lines[i].contains(QRegularExpression(QStringLiteral("[,\"%]")))) << qPrintable(lines[i]);
    }
}

TEST_F(PictureStoreTest, ControlCenterToolsListsSitOnACleanPanel)
{
    const QString base = qEnvironmentVariable("ZL_DATA_DIR", QCoreApplication::applicationDirPath());
    QImageReader reader(base + QStringLiteral("/id/m-05.imz"));
    reader.setDecideFormatFromContent(true);
    const QImage background = reader.read();
    ASSERT_FALSE(background.isNull());
    // Entries and their markers, 360 to 2505 twips across, from the first list's first entry (3255)
    // down to the bottom of the second list's eighth entry (6055).
    const QRect area(QPoint(360 / 15, 3255 / 15), QPoint(2505 / 15, 6055 / 15 + 1));
    int marked = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            marked += background.pixelColor(x, y) != QColor(Qt::black) ? 1 : 0;
    }
    // Every pixel in the area must be pure black, so no marker or text may be drawn into the
    // background there.
    EXPECT_EQ(marked, 0);
}
