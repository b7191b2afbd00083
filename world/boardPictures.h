#pragma once
// The small pictures that belong to the board window and the news viewer themselves: bracketed
// labels in the tool windows' pale green, and the scroll arrows.

#include <QPixmap>
#include <QString>

// A label such as "[ INFO ]" centred on black, sized in twips.
QPixmap boardLabelPicture(int widthTwips, int heightTwips, const QString& label);
// An up or down arrow on black, sized in twips.
QPixmap boardArrowPicture(int widthTwips, int heightTwips, bool up);
