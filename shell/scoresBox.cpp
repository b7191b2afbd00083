#include "shell/scoresBox.h"

#include "career/Bas_Career.h"
#include "persist/Bas_Saved_Folder.h"
#include "ui/controlTable.h"
#include "ui/pictures.h"

#include <QListWidget>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
constexpr QRgb LightGreen = 0xff90ee90;

const Control<ScoresBox> Layout[] = {
    // name       member                kind        left   top  width height  font  text colour  fill
    {"lstNames", &ScoresBox::lstNames, Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black},
    {"lstCash",  &ScoresBox::lstCash,  Kind::List, 3600, 3240, 1575, 1980, Text, LightGreen, Black},
    {"File2",    &ScoresBox::File2,    Kind::List, 1320, 3240, 2175, 1980, Text, LightGreen, Black, {}, nullptr,
     nullptr, false},
};

} // namespace

ScoresBox::ScoresBox(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
    connect(lstNames, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstNames, lstCash); });
    connect(lstCash, &QListWidget::currentRowChanged, this, [this] { selectAlongside(lstCash, lstNames); });
}

void ScoresBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-04.imz"));
}

void ScoresBox::LoadTop8AgentScores()
{
    File2->clear();
    File2->addItems(Bas_Saved_Folder::listSavedGames());
    QStringList files;
    for (int row = 0; row < File2->count(); ++row)
        files << File2->item(row)->text();
    const QSignalBlocker quietNames(lstNames);
    const QSignalBlocker quietCash(lstCash);
    lstNames->clear();
    lstCash->clear();
    for (const Bas_Career::CareerScore& score : Bas_Career::Top_Scores(files)) {
        lstNames->addItem(score.agent);
        lstCash->addItem(ByteMe(QString::number(score.cash)));
    }
}

QString ScoresBox::ByteMe(const QString& text)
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
    if (row >= 0 && row < to->count() && to->currentRow() != row) {
        const QSignalBlocker quiet(to);
        to->setCurrentRow(row);
    }
}
