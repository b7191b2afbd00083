#include "ui/pictureStore.h"

#include "ui/StealableFiles.h"
#include "ui/pictures.h"

namespace {
// Keeps the old picture when the new one cannot be loaded. The controls the store's pictures are
// given to tell screen readers what they say.
void loadInto(QPixmap& target, const QString& relative)
{
    const QPixmap picture = loadSharedPicture(relative);
    if (!picture.isNull())
        target = picture;
}
} // namespace

PictureStore& PictureStore::instance()
{
    static PictureStore store;
    return store;
}

void PictureStore::loadPictures()
{
    for (int i = 1; i <= 6; ++i) {
        loadInto(menuPictures[i], QStringLiteral("\\id\\m-%1").arg(i) + QStringLiteral("0.imz"));
        loadInto(menuHighlightedPictures[i], QStringLiteral("\\id\\m-s%1").arg(i) + QStringLiteral("0.imz"));
    }
    for (int i = 1; i <= 5; ++i) {
        loadInto(controlMenuPictures[i], QStringLiteral("\\id\\l-1%1.imz").arg(i));
        loadInto(controlMenuHighlightedPictures[i], QStringLiteral("\\id\\l-s1%1.imz").arg(i));
    }
    loadInto(closePicture, QStringLiteral("\\id\\m-02.imz"));
    loadInto(closeHighlightedPicture, QStringLiteral("\\id\\m-s02.imz"));
    loadInto(blueTraceLight, QStringLiteral("\\id\\m-12.imz"));
    loadInto(orangeTraceLight, QStringLiteral("\\id\\m-13.imz"));
    loadInto(redTraceLight, QStringLiteral("\\id\\m-14.imz"));
}

QString PictureStore::randomStealableFile() const
{
    return StealableFiles::randomFileName();
}
