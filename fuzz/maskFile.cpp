// The mask file: read whole at a load, searched by findCrackedServer for an address (taken from
// the input's last line), and shown in the mask viewer.
#include "persist/MaskFile.h"
#include "core/GameState.h"
#include "fuzzSupport.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSupport::programFolder();
    gameState().reset();
    QByteArray bytes = fuzzSupport::bytesOf(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MaskFile::readMaskFile(&buffer);
    (void)MaskFile::maskViewText();
    (void)MaskFile::maskFileBytes();

    const qsizetype lastLine = bytes.lastIndexOf('\n');
    const QString address = QString::fromLatin1(bytes.mid(lastLine + 1, 64));
    buffer.seek(0);
    (void)MaskFile::findCrackedServer(buffer, address);
    return 0;
}
