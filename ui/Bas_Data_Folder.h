#pragma once
// Random picks from the data folder's stealable files.

#include <QString>

namespace Bas_Data_Folder {

// The name of a file of "\id\files" picked at random (the first and last half as likely as the
// others); empty when the folder holds no file.
QString RND_File();

} // namespace Bas_Data_Folder
