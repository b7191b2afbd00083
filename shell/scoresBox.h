#pragma once
// The main menu's scores box: the agents of the saved careers beside their cash, richest first;
// choosing a row in one list chooses it in the other.

#include <QWidget>

class QListWidget;

class ScoresBox : public QWidget {
    Q_OBJECT
public:
    explicit ScoresBox(QWidget* parent = nullptr);

    // The box's picture, held only while the box shows.
    void loadPictures();
    // Reads the saved careers again and lists the best of them.
    void showTopScores();
    // Groups the digits of a number in threes; a minus sign stays in front of the digits.
    static QString groupDigits(const QString& text);

    QListWidget* namesList = nullptr;
    QListWidget* cashList = nullptr;
    QListWidget* savedGamesList = nullptr; // hidden: the saved games the scores read

private:
    void selectAlongside(QListWidget* from, QListWidget* to);
};
