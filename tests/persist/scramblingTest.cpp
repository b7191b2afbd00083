/*
 * Checks the line scrambling used for saved files: printable text round-trips, no scrambled line
 * holds CR or LF, so files split safely at line ends, and characters scramble one by one. The last
 * test compares ScrambledFile's builder, byte for byte, with lines scrambled singly.
 */
#include "persist/Scrambling.h"
#include "persist/ScrambledFile.h"

#include <gtest/gtest.h>

using namespace Scrambling;

TEST(ScramblingTest, PrintableTextRoundTripsAndNeverBecomesALineEnd)
{
    QString printable;
    for (int c = 32; c < 127; ++c)
        printable.append(QChar(c));
    const QString scrambled = scrambleLine(printable);
    EXPECT_NE(scrambled, printable);
    EXPECT_FALSE(scrambled.contains(QLatin1Char('\r')) || scrambled.contains(QLatin1Char('\n')));
    EXPECT_EQ(unscrambleLine(scrambled), printable);
    EXPECT_EQ(scrambleLine(QString()), QString());
    EXPECT_EQ(unscrambleLine(QString()), QString());
}

TEST(ScramblingTest, KeyAndValueScrambleLikeTheJoinedLine)
{
    // No state carries between characters, so key and value may be scrambled apart.
    EXPECT_EQ(scrambleLine(QStringLiteral("agent:")) + scrambleLine(QStringLiteral("Neo")),
              scrambleLine(QStringLiteral("agent:Neo")));
}

TEST(ScramblingTest, CodesPushedOutOfRangeAreDropped)
{
    // One past the highest code the offset keeps in range; scrambling drops it, leaving "a" and
    // "b".
    const QChar high(255 - ScrambleOffset + 1);
    EXPECT_EQ(scrambleLine(QString(QStringLiteral("a")) + high + QStringLiteral("b")).size(), 2);
    EXPECT_EQ(unscrambleLine(scrambleLine(QString(QStringLiteral("a")) + high)), QStringLiteral("a"));
    // Unscrambling this would go below zero, so only "z" remains.
    const QChar low(ScrambleOffset - 1);
    EXPECT_EQ(unscrambleLine(QString(low) + QStringLiteral("z")).size(), 1);
}

// The file builder sizes its buffer from a guess; a short guess grows it without losing a byte.
TEST(ScramblingTest, AFileBuiltPastItsSizeGuessScramblesEveryPiece)
{
    using namespace Qt::StringLiterals;
    const QString value(300, QLatin1Char('x'));
    // A one-byte guess forces repeated growth over five rounds of 300-character lines.
    ScrambledFile::ScrambledText text(1);
    QByteArray expected;
    for (int i = 0; i < 5; ++i) {
        text.line("key:"_L1, value);
        text.line("number:"_L1, -123456789);
        expected += scrambleLine(QStringLiteral("key:") + value).toLatin1() + "\r\n";
        expected += scrambleLine(QStringLiteral("number:-123456789")).toLatin1() + "\r\n";
    }
    EXPECT_EQ(text.bytes(), expected);
}
