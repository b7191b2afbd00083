/*
 * Tests the line scrambler and the scrambled-file builder. Printable ASCII round-trips through
 * Encode_Line and Decode_Line without yielding CR or LF, and scrambling works character by
 * character, so a key and its value can be scrambled apart. Codes shifted past either end of the
 * range are dropped, and ScrambledText's bytes equal each line encoded alone plus CRLF.
 */
#include "persist/Bas_Encode_Decode.h"
#include "persist/Bas_Scrambled_Lines.h"

#include <gtest/gtest.h>

using namespace Bas_Encode_Decode;

TEST(EncodeDecodeTest, PrintableTextRoundTripsAndNeverBecomesALineEnd)
{
    QString printable;
    for (int c = 32; c < 127; ++c)
        printable.append(QChar(c));
    const QString scrambled = Encode_Line(printable);
    EXPECT_NE(scrambled, printable);
    // Lines end in CR LF, so either character in scrambled text would split one line into two when
    // read back.
    EXPECT_FALSE(scrambled.contains(QLatin1Char('\r')) || scrambled.contains(QLatin1Char('\n')));
    EXPECT_EQ(Decode_Line(scrambled), printable);
    EXPECT_EQ(Encode_Line(QString()), QString());
    EXPECT_EQ(Decode_Line(QString()), QString());
}

TEST(EncodeDecodeTest, KeyAndValueScrambleLikeTheJoinedLine)
{
    EXPECT_EQ(Encode_Line(QStringLiteral("agent:")) + Encode_Line(QStringLiteral("Neo")),
              Encode_Line(QStringLiteral("agent:Neo")));
}

TEST(EncodeDecodeTest, CodesPushedOutOfRangeAreDropped)
{
    // The lowest code whose shift passes 255: encoding drops it, so "a", high, "b" keeps two
    // characters.
    const QChar high(255 - ScrambleOffset + 1);
    EXPECT_EQ(Encode_Line(QString(QStringLiteral("a")) + high + QStringLiteral("b")).size(), 2);
    EXPECT_EQ(Decode_Line(Encode_Line(QString(QStringLiteral("a")) + high)), QStringLiteral("a"));
    const QChar low(ScrambleOffset - 1);
    EXPECT_EQ(Decode_Line(QString(low) + QStringLiteral("z")).size(), 1);
}

// The file builder sizes its buffer from a guess; a short guess grows it without losing a byte.
TEST(EncodeDecodeTest, AFileBuiltPastItsSizeGuessScramblesEveryPiece)
{
    using namespace Qt::StringLiterals;
    const QString value(300, QLatin1Char('x'));
    // A guess of 1 makes the buffer grow on the first line and again across five rounds of
    // 300-character values.
    Bas_Scrambled_Lines::ScrambledText text(1);
    QByteArray expected;
    for (int i = 0; i < 5; ++i) {
        text.line("key:"_L1, value);
        text.line("number:"_L1, -123456789);
        expected += Encode_Line(QStringLiteral("key:") + value).toLatin1() + "\r\n";
        expected += Encode_Line(QStringLiteral("number:-123456789")).toLatin1() + "\r\n";
    }
    EXPECT_EQ(text.bytes(), expected);
}
