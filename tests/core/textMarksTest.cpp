/*
 * Table-driven checks of TextMarks: expandBreaks must turn each percent mark into its own CRLF
 * pair, and firstLine must keep only the text before the first mark.
 */
#include "core/TextMarks.h"

#include <gtest/gtest.h>

TEST(TextMarksTest, ExpandBreaksTurnsEveryMarkIntoALineBreak)
{
    struct Case {
        const char* text;
        const char* expanded;
    };
    // Adjacent, leading and trailing marks each yield their own break, and empty or unmarked text
    // comes back unchanged.
    const Case cases[] = {
        {"alpha%%beta", "alpha\r\n\r\nbeta"},
        {"ends here%", "ends here\r\n"},
        {"no mark at all", "no mark at all"},
        {"%starts", "\r\nstarts"},
        {"", ""},
        {"a%b%c", "a\r\nb\r\nc"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextMarks::expandBreaks(QString::fromLatin1(c.text)), QString::fromLatin1(c.expanded)) << c.text;
}

TEST(TextMarksTest, FirstLineStopsAtTheFirstMark)
{
    struct Case {
        const char* text;
        const char* first;
    };
    // A leading mark leaves an empty first line; text without a mark is its own first line.
    const Case cases[] = {
        {"(Day 3, 4:01 PM) Bank hit%Details follow%more", "(Day 3, 4:01 PM) Bank hit"},
        {"a post without a mark", "a post without a mark"},
        {"%leading", ""},
        {"", ""},
    };
    // The case's text is streamed into the failure message to name which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(TextMarks::firstLine(QString::fromLatin1(c.text)), QString::fromLatin1(c.first)) << c.text;
}
