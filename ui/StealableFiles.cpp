/*
 * Picks a random name from the listing of the data folder's "\id\files". The listing is read once
 * and read again only when the program folder changes or reloadFileListing clears the read flag.
 */
#include "ui/StealableFiles.h"

#include "core/Folders.h"
#include "core/ProgramFolder.h"
#include "core/Random.h"

#include <QStringList>

namespace StealableFiles {

namespace {
struct Listing {
    bool read = false;
    QString programFolder;
    QStringList names;
};

Listing& listing()
{
    static Listing cached;
    return cached;
}

// The names in "\id\files", in the folder's alphabetical order, read when first needed.
const QStringList& fileNames()
{
    Listing& cached = listing();
    const QString folder = ProgramFolder::programFolder();
    if (!cached.read || cached.programFolder != folder) {
        cached.names = Folders::listFolder(ProgramFolder::programPath(QStringLiteral("\\id\\files")));
        cached.programFolder = folder;
        cached.read = true;
    }
    return cached.names;
}
} // namespace

QString randomFileName()
{
    const QStringList& names = fileNames();
    // The generator is reseeded and a draw taken even when the listing turns out empty.
    reseedRandom();
    const double draw = randomFraction();
    if (names.isEmpty())
        return {};
    // With five names, draw * 4 spans 0 to 4 and halves round to even, so indexes 0 and 4 get
    // half-width bands.
    const int index = roundHalfToEven(draw * (names.size() - 1));
    return names.value(index);
}

void reloadFileListing()
{
    listing().read = false;
}

} // namespace StealableFiles
