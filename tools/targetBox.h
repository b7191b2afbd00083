#pragma once
// What the break-in tools share around their target box: the arrows that step through the noted
// addresses, and the prompt "Enter Target" that clears when the box takes the focus.

#include <QObject>

class PictureButton;
class QLineEdit;

// Gives the pair of arrows their pictures; a click moves *listPos one entry back (previous) or on
// (next) through dataList and puts that entry into box. Every pair of a window shares one position.
void wireDataListArrows(PictureButton* previous, PictureButton* next, QLineEdit* box, int* listPos);

// Empties the box when it takes the focus while it reads "enter target" (trimmed, any case).
void clearPromptOnFocus(QLineEdit* box);

// True for ENTER (or the keypad's) pressed in a text box.
bool isEnterKey(int key);
