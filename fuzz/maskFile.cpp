// The mask file: read whole at a load, searched by Find_Cracked_Server for an address (taken from
// the input's last line), and shown in the mask viewer.
#include "fuzzSupport.h"
#include "core/GameState.h"
#include "persist/Bas_Mask_File.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    Game().Reset();
    QByteArray bytes = fuzzSupport::bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    Bas_Mask_File::Read_Mask_File(&buffer);
    (void)Bas_Mask_File::Build_Mask_View();
    (void)Bas_Mask_File::maskFileBytes();

    const qsizetype lastLine = bytes.lastIndexOf('\n');
    const QString address = QString::fromLatin1(bytes.mid(lastLine + 1, 64));
    buffer.seek(0);
    (void)Bas_Mask_File::Find_Cracked_Server(buffer, address);
    return 0;
}
