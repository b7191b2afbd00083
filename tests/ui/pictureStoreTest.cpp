#include "core/Random.h"
#include "shell/Bas_File_Access.h"
#include "support/gameFixture.h"
#include "ui/Bas_Data_Folder.h"
#include "ui/pictures.h"
#include "ui/xImages.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QImageReader>
#include <QSet>

using PictureStoreTest = GameFixture;

TEST_F(PictureStoreTest, RandomFileCoversTheFolderWithHalfWeightEnds)
{
    EXPECT_EQ(Bas_Data_Folder::RND_File(), QString());   // no folder at all
    writeFile("id/files/only.txt", {QStringLiteral("5")});
    Bas_Data_Folder::reloadFileListing();   // the game reads the listing once; the test changed it
    EXPECT_EQ(Bas_Data_Folder::RND_File(), QStringLiteral("only.txt"));

    for (int i = 0; i < 9; ++i)
        writeFile(QStringLiteral("id/files/f%1.txt").arg(i), {QStringLiteral("5")});
    Bas_Data_Folder::reloadFileListing();
    // Ten files: index Round(r * 9); 0.05 -> 0 (first), 0.06 -> 1, 0.97 -> 9 (last).
    rndScript({0.05, 0.06, 0.97});
    EXPECT_EQ(Bas_Data_Folder::RND_File(), QStringLiteral("f0.txt"));
    EXPECT_EQ(Bas_Data_Folder::RND_File(), QStringLiteral("f1.txt"));
    EXPECT_EQ(Bas_Data_Folder::RND_File(), QStringLiteral("only.txt"));
    QSet<QString> seen;
    for (int i = 0; i < 400; ++i)
        seen.insert(Bas_Data_Folder::RND_File());
    EXPECT_EQ(seen.size(), 10);
    EXPECT_FALSE(seen.contains(QString()));
}

TEST_F(PictureStoreTest, PicturesLoadByContentAndMissingOnesKeepTheOldPicture)
{
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(Qt::green);
    QDir().mkpath(path("id"));
    ASSERT_TRUE(image.save(path("id/m-12.imz"), "PNG"));
    writeRaw("id/m-13.imz", "not a picture");
    xImages& store = xImages::instance();
    store.i1 = QPixmap();
    QPixmap kept(2, 2);
    store.i2 = kept;
    store.Load_Myself();
    EXPECT_EQ(store.i1.size(), QSize(4, 3));
    EXPECT_EQ(store.i2.size(), QSize(2, 2));   // unreadable file: the old picture stays
    EXPECT_TRUE(loadPicture(QStringLiteral("\\id\\nothing.imz")).isNull());
}

TEST_F(PictureStoreTest, BuiltDataFolderHoldsTheWholeCatalogue)
{
    copyRealDataFolder();
    QStringList pictures = {"m-01", "m-02", "m-s02", "m-03", "m-s03", "m-04", "m-s04", "m-05", "m-06", "m-s06",
                            "m-07", "m-s07", "m-08", "m-s08", "m-09", "m-12", "m-13", "m-14", "m-15", "m-16",
                            "m-17", "i-01", "i-02", "pos-01", "pos-02", "pos-03", "pos-04"};
    for (int i = 1; i <= 6; ++i)
        pictures << QStringLiteral("a-0%1").arg(i) << QStringLiteral("m-%1").arg(i * 10) << QStringLiteral("m-s%1").arg(i * 10);
    for (int i = 1; i <= 5; ++i)
        pictures << QStringLiteral("l-1%1").arg(i) << QStringLiteral("l-s1%1").arg(i);
    for (const QString& name : pictures) {
        QImageReader reader(path(QStringLiteral("id/") + name + QStringLiteral(".imz")));
        reader.setDecideFormatFromContent(true);
        EXPECT_FALSE(reader.read().isNull()) << name.toStdString();
    }
    QStringList words;
    ASSERT_TRUE(Bas_File_Access::readLines(path("id/x-09.imz"), words));
    EXPECT_GE(words.size(), 1760);
    for (const QString& word : words)
        ASSERT_TRUE(QRegularExpression(QStringLiteral("^[a-z]+$")).match(word).hasMatch()) << word.toStdString();
    for (const char* text : {"x-10.imz", "p-01.imz", "fly.txt"})
        EXPECT_FALSE(readRaw(QStringLiteral("id/") + QLatin1String(text)).isEmpty()) << text;
    EXPECT_GE(Bas_File_Access::listFolder(path("id/files")).size(), 12);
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
    EXPECT_EQ(marked, 0);
}
