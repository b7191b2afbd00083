#include "shell/aboutBox.h"

#include "ui/controlTable.h"
#include "ui/pictures.h"

#include <QDir>
#include <QLabel>

using namespace Controls;

namespace {

const Font Text = {"Verdana", 8.25};
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Centre = Qt::AlignHCenter | Qt::AlignVCenter;

// Under the picture's caption "CAREERS ARE SAVED IN": the saved folder, cut in the middle when long.
// At the right of the box's title: the game's version.
// clang-format off
const Control<AboutBox> Layout[] = {
    // name        member                       kind         left   top width height  font  text colour  fill
    {"lblSaved",   &AboutBox::savedFolderLabel, Kind::Label,  300, 5100, 5895, 255, Text, PaleGreen, NoColour, Centre,
     nullptr, nullptr, true, PlainText},
    {"lblVersion", {},                          Kind::Label, 3600,  360, 2595, 240, Text, PaleGreen, NoColour, Right,
     nullptr, "TERMINAL BUILD " ZL_VERSION, true, PlainText},
};
// clang-format on

} // namespace

AboutBox::AboutBox(QWidget* parent)
    : QWidget(parent)
{
    buildControls(this, this, Layout);
}

void AboutBox::loadPictures()
{
    loadBackgroundWhileShown(this, QStringLiteral("\\id\\a-05.imz"));
}

void AboutBox::showSavedFolder(const QString& folder)
{
    const QString shown = QDir::toNativeSeparators(folder);
    savedFolderLabel->setText(
        savedFolderLabel->fontMetrics().elidedText(shown, Qt::ElideMiddle, savedFolderLabel->width()));
    savedFolderLabel->setToolTip(shown);
}
