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

const Control<Scores> Layout[] = {
    // name       member                kind        left   top  width height  font  text colour  fill
    {"lstNames", &Scores::lstNames, Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black},
    {"lstCash",  &Scores::lstCash,  Kind::List, 3600, 3240, 1575, 1980, Text, LightGreen, Black},
    {"File2",    &Scores::File2,    Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black, {}, nullptr,
     nullptr, false},
};

} // namespace

Scores::Scores(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    connect(lstNames, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstNames, lstCash); });
    connect(lstCash, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstCash, lstNames); });
}

void Scores::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-04.imz"));
}

void Scores::showTopScores()
{
    File2->clear();
    File2->addItems(SavedFolder::listSavedGames());
    QStringList files;
    for (int row = 0; row < File2->count(); ++row)
        files << File2->item(row)->text();
    const QSignalBlocker quietNames(lstNames);
    const QSignalBlocker quietCash(lstCash);
    lstNames->clear();
    lstCash->clear();
    for (const Career::CareerScore& score : Career::topScores(files)) {
        lstNames->addItem(score.agent);
        lstCash->addItem(groupDigits(QString::number(score.cash)));
    }
}

QString Scores::groupDigits(const QString& text)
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

void Scores::selectAlongside(QListWidget* from, QListWidget* to)
{
    const int row = from->currentRow();
    if (row >= 0 && row < to->count() && to->currentRow() != row) {
        const QSignalBlocker quiet(to);
        to->setCurrentRow(row);
    }
}
