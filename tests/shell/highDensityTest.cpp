// Pictures on screens of more than one device pixel to a pixel. This program runs once as usual and
// again with QT_SCALE_FACTOR=2 and 1.5 (the suite's shell.scale2 and shell.scale1_5 entries), so every
// check here holds at each density: windows keep their size in pixels, have as many device pixels
// as the screen gives them, and show the picture drawn for that density, device pixel for device
// pixel where the screen has a whole number of them to a pixel.
#include "core/Settings.h"
#include "shell/mainMenu.h"
#include "shell/signUpBox.h"
#include "support/gameFixture.h"
#include "support/recordingSoundDevice.h"
#include "support/windows.h"
#include "ui/pictureButton.h"
#include "ui/pictures.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QScreen>
#include <memory>

class HighDensityTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        ratio = qApp->devicePixelRatio();
        const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR");
        if (!scale.isEmpty()) {
            ASSERT_EQ(ratio, scale.toDouble()); // the run meant for a dense screen must have one
        }
        wholeRatio = ratio == 1.0 || ratio == 2.0;
        copyRealDataFolder();
    }

    // The device pixels of a picture of the given size on this screen.
    QSize devicePixels(const QSize& size) const { return (QSizeF(size) * ratio).toSize(); }

    // The data folder's picture as drawn for this screen (a whole ratio), as 32-bit pixels.
    QImage drawnPicture(const QString& name) const
    {
        const QString suffix = ratio == 2.0 ? QStringLiteral("@2x.imz") : QStringLiteral(".imz");
        QImageReader reader(path(QStringLiteral("id/") + name + suffix));
        reader.setDecideFormatFromContent(true);
        return reader.read().convertToFormat(QImage::Format_RGB32);
    }

    // What the window shows of a widget, in device pixels.
    static QImage shown(QWidget* window, QWidget* widget)
    {
        const QRect place(widget->mapTo(window, QPoint(0, 0)), widget->size());
        QImage image = window->grab(place).toImage().convertToFormat(QImage::Format_RGB32);
        image.setDevicePixelRatio(1.0);
        return image;
    }

    qreal ratio = 1.0;
    bool wholeRatio = true;
};

TEST_F(HighDensityTest, TheMainMenuShowsThePicturesDrawnForTheScreen)
{
    Settings::writeSetting(QStringLiteral("Telvora"), QStringLiteral("Settings"), QStringLiteral("DisplayConf"),
                           QStringLiteral("1"));
    RecordingSoundDevice sound;
    auto menu = std::make_unique<MainMenu>();
    menu->show();

    // As large as its design area, or the screen where that is smaller.
    EXPECT_EQ(menu->size(), QSize(1024, 768).boundedTo(menu->screen()->geometry().size()));
    EXPECT_EQ(menu->grab().size(), devicePixels(menu->size()));

    // A menu entry (from the picture store) and the sign-up's SUBMIT (loaded by the button itself).
    const struct {
        PictureButton* button;
        const char* picture;
        QSize size;
    } buttons[] = {{menu->entryButtons[1], "m-10", {125, 23}}, {menu->signUpBox->submitButton, "m-03", {178, 19}}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.picture);
        const QPixmap pixmap = b.button->pixmap();
        EXPECT_EQ(pixmap.devicePixelRatio(), ratio);
        EXPECT_EQ(pixmap.size(), devicePixels(b.size));
        EXPECT_EQ(b.button->size(), b.size);
        if (b.button->isVisible() && wholeRatio) {
            EXPECT_EQ(shown(menu.get(), b.button), drawnPicture(QLatin1String(b.picture)));
        }
    }

    // The design area's background: the whole picture at its size in pixels, drawn sharp.
    const QBrush background = menu->designArea->palette().brush(QPalette::Window);
    EXPECT_EQ(background.texture().devicePixelRatio(), ratio);
    EXPECT_EQ(background.texture().deviceIndependentSize(), QSizeF(1024, 768));
    if (wholeRatio) {
        const QRect header(QPoint(0, 0), QSize(1024, 50)); // the grid above the title, under no control
        const QImage expected
            = drawnPicture(QStringLiteral("m-01")).copy(QRect(QPoint(0, 0), devicePixels(header.size())));
        QImage seen = menu->designArea->grab(header).toImage().convertToFormat(QImage::Format_RGB32);
        seen.setDevicePixelRatio(1.0);
        EXPECT_EQ(seen, expected);
    }
    menu.reset();
    flushDeletes();
}

TEST_F(HighDensityTest, ThePlainPictureStandsInForAMissingDenseOne)
{
    for (const bool denseKept : {true, false}) {
        SCOPED_TRACE(denseKept ? "dense drawing kept" : "dense drawing removed");
        if (!denseKept) {
            ASSERT_TRUE(QFile::remove(path(QStringLiteral("id/m-02@2x.imz"))));
        }
        const QPixmap picture = loadPicture(QStringLiteral("\\id\\m-02.imz"));
        ASSERT_FALSE(picture.isNull());
        // Kept, it is the dense drawing at the screen's ratio; without it, the plain one, which the
        // painter enlarges.
        EXPECT_EQ(picture.devicePixelRatio(), denseKept ? ratio : 1.0);
        EXPECT_EQ(picture.size(), denseKept ? devicePixels(QSize(47, 15)) : QSize(47, 15));
    }
    // Pictures drawn in code are drawn at the screen's density.
    const QPixmap arrow = arrowPicture(QSize(12, 10), Qt::RightArrow);
    EXPECT_EQ(arrow.devicePixelRatio(), ratio);
    EXPECT_EQ(arrow.size(), devicePixels(QSize(12, 10)));
}
