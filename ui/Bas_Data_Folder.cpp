#include "ui/Bas_Data_Folder.h"

#include "core/Random.h"
#include "shell/Bas_File_Access.h"

#include <QStringList>

namespace Bas_Data_Folder {

QString RND_File()
{
    const QStringList listing =
        Bas_File_Access::listFolder(Bas_File_Access::programPath(QStringLiteral("\\id\\files")));
    Randomize();
    const double draw = Rnd();
    if (listing.isEmpty())
        return {};
    const int index = Round(draw * (listing.size() - 1));
    return listing.value(index);
}

} // namespace Bas_Data_Folder
