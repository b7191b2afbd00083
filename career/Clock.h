#pragma once
// The game clock: one minute per status refresh, the renewals and posts it drives, the daily
// payment at midnight and the rank shown beside it.

#include <QList>
#include <QString>

namespace Clock {

// Moves the clock one minute on and does what is due at the new time.
void advanceOneMinute();
// Takes the day's $200; cash of exactly 0 cannot pay and ends the career first.
void takeDailyPayment();
// The rank name for a number of owned servers.
QString rankName(int owned);

// The two kinds of board post the clock asks for.
enum class Post { News, Hacker };
// The board posts due at one minute past an hour of the dial, in order.
QList<Post> postsDue(int hour, bool pm);

// The dial as the status bar shows it: "12:01 PM " (hour without leading zero).
QString timeText();
// "Day " followed by the day number.
QString dayText();

} // namespace Clock
