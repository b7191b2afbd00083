/*
 * Fills a hidden list with the saved-game files, hands that same list to the career code for its
 * top scores, and shows each score as a codename row beside a cash row in two lists kept in step.
 * Selecting a row in either list selects the same row in the other without bouncing back. Cash is
 * shown with its digits grouped by commas.
 */
#include "shell/scoresBox.h"

#include "career/Career.h"
#include "persist/SavedFolder.h"
#include "ui/controlTable.h"
#include "ui/pictures.h"

#include <QListWidget>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
constexpr QRgb LightGreen = 0xff90ee90;

// clang-format off
const Control<ScoresBox> Layout[] = {
    // name      member                      kind        left   top width height  font  text colour  fill
    {"lstNames", &ScoresBox::namesList,      Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black},
    {"lstCash",  &ScoresBox::cashList,       Kind::List, 3600, 3240, 1575, 1980, Text, LightGreen, Black},
    {"File2",    &ScoresBox::savedGamesList, Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black, {}, nullptr,
     nullptr, false},
};
// clang-format on

} // namespace

ScoresBox::ScoresBox(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    connect(namesList, &QListWidget::currentRowChanged, this, [this] { selectAlongside(namesList, cashList); });
    connect(cashList, &QListWidget::currentRowChanged, this, [this] { selectAlongside(cashList, namesList); });
}

void ScoresBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-04.imz"));
}

void ScoresBox::showTopScores()
{
    const QStringList files = SavedFolder::listSavedGames();
    savedGamesList->clear();
    savedGamesList->addItems(files);
    // Both lists stay blocked while they are rebuilt, so clearing and filling them don't run the
    // cross-selection on lists of unequal length.
    const QSignalBlocker quietNames(namesList);
    const QSignalBlocker quietCash(cashList);
    namesList->clear();
    cashList->clear();
    for (const Career::CareerScore& score : Career::topScores(files)) {
        namesList->addItem(score.codename);
        cashList->addItem(groupDigits(QString::number(score.cash)));
    }
}

// Anything but an optional minus followed by at least one digit comes back unchanged. Example:
// "-1234567" keeps its sign, digits has 7 characters, and commas go before i = 1 and i = 4, where
// 6 and 3 digits remain, giving "-1,234,567".
QString ScoresBox::groupDigits(const QString& text)
{
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    if (digits.isEmpty())
        return text;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return text;
    }
    QString grouped;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            grouped += QLatin1Char(',');
        grouped += digits.at(i);
    }
    return negative ? QLatin1Char('-') + grouped : grouped;
}

void ScoresBox::selectAlongside(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    // row is -1 once from is empty, and the bound on to's count keeps the row inside the other
    // list.
    if (row >= 0 && row < to->count() && to->currentRow() != row) {
        const QSignalBlocker quiet(to);
        to->setCurrentRow(row);
    }
}
