/*
 * Picks a random file name from the program's \id\files folder. The listing is read once and
 * cached until the program folder changes or reloadFileListing marks it unread.
 */
#include "ui/Bas_Data_Folder.h"

#include "core/Random.h"
#include "core/Bas_File_Access.h"

#include <QStringList>

namespace Bas_Data_Folder {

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
    const QString folder = Bas_File_Access::programFolder();
    // Read again when never read yet or when the program folder has changed.
    if (!cached.read || cached.programFolder != folder) {
        cached.names = Bas_File_Access::listFolder(Bas_File_Access::programPath(QStringLiteral("\\id\\files")));
        cached.programFolder = folder;
        cached.read = true;
    }
    return cached.names;
}
} // namespace

QString RND_File()
{
    const QStringList& names = fileNames();
    Randomize();
    const double draw = Rnd();
    if (names.isEmpty())
        return {};
    // The draw is scaled onto 0..size-1 and rounded, so each end index gets half a step. With 5
    // names, for example, only draws below 0.125 give index 0.
    const int index = Round(draw * (names.size() - 1));
    return names.value(index);
}

void reloadFileListing()
{
    listing().read = false;
}

} // namespace Bas_Data_Folder
