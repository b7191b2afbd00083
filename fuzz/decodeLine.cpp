// Line scrambling both ways, and the number conversions the readers apply to values.
#include "fuzzSupport.h"
#include "persist/Bas_Encode_Decode.h"
#include "persist/Bas_Scrambled_Lines.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes = fuzzSupport::bytesOf(data, size);
    const QString text = QString::fromLatin1(bytes);
    const QString decoded = Bas_Encode_Decode::Decode_Line(text);
    const QString encoded = Bas_Encode_Decode::Encode_Line(decoded);
    // What decodes encodes back to the characters that survived decoding.
    if (Bas_Encode_Decode::Decode_Line(encoded) != decoded)
        std::abort();
    QByteArray plain;
    Bas_Scrambled_Lines::decodeInto(bytes, plain);
    if (plain != decoded.toLatin1())
        std::abort();
    qint32 field = 0;
    (void)Bas_Scrambled_Lines::Number(QByteArrayView(plain));
    (void)Bas_Scrambled_Lines::Integer(QByteArrayView(plain), field);
    (void)Bas_Scrambled_Lines::Number(decoded);
    (void)Bas_Scrambled_Lines::Integer(decoded, field);
    return 0;
}
