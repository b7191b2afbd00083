// Line scrambling both ways, and the number conversions the readers apply to values.
#include "fuzzSupport.h"
#include "persist/ScrambledFile.h"
#include "persist/Scrambling.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzSupport::bytesOf(data, size);
    const QString text = QString::fromLatin1(bytes);
    const QString decoded = Scrambling::unscrambleLine(text);
    const QString encoded = Scrambling::scrambleLine(decoded);
    // What decodes encodes back to the characters that survived decoding.
    if (Scrambling::unscrambleLine(encoded) != decoded)
        std::abort();
    QByteArray plain;
    ScrambledFile::decodeInto(bytes, plain);
    if (plain != decoded.toLatin1())
        std::abort();
    qint32 field = 0;
    (void)ScrambledFile::leadingInteger(QByteArrayView(plain));
    (void)ScrambledFile::parseInteger(QByteArrayView(plain), field);
    (void)ScrambledFile::leadingInteger(decoded);
    (void)ScrambledFile::parseInteger(decoded, field);
    return 0;
}
