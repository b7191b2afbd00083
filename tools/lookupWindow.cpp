/*
 * Builds the lookup window's controls from two tables, the window's own and the result panel's
 * rows, and swaps in the subclass's captions for three value rows. The LOOK UP button runs lookUp,
 * which trims and lowercases the entry, resolves it with Targets::findTarget, keeps the record in
 * currentServer and hands it to the subclass's fillValues before showing the panel. An empty or
 * unknown target brings up the "Unable to Connect" message instead.
 */
#include "tools/lookupWindow.h"

#include "core/Desktop.h"
#include "tools/Targets.h"
#include "tools/targetBox.h"
#include "ui/controlTable.h"
#include "ui/pictureButton.h"

#include <QLabel>
#include <QLineEdit>

using namespace Controls;

namespace {

constexpr Qt::Alignment Centre = Qt::AlignCenter;
constexpr Qt::Alignment Right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment Left = Qt::AlignLeft | Qt::AlignVCenter;
const Font Data{"Verdana", 8.25, true};
const Font Value{"Verdana", 8.25};

// clang-format off
const Control<LookupWindow> Layout[] = {
    // name       member                               kind                 left   top width height  font
    {"txtTarget", &LookupWindow::targetBox,            Kind::TextBox,        360,  600, 3015,  285, Data, PaleGreen, Black, Centre,
     nullptr, "Enter Target"},
    {"lo",        &LookupWindow::previousTargetButton, Kind::PictureButton,  180,  600,  165,  285},
    {"ko",        &LookupWindow::nextTargetButton,     Kind::PictureButton, 3360,  600,  165,  285},
    {"Image7",    &LookupWindow::lookUpButton,         Kind::PictureButton, 2160,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-lookup.imz"},
    {"Box",       &LookupWindow::resultPanel,          Kind::Panel,          260, 1440, 3375, 1335, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};
// clang-format on

// clang-format off
const Control<LookupWindow> BoxLayout[] = {
    // name        member                         kind         left  top width height  font
    {"Caption1",   {},                            Kind::Label,  120,   0, 1500, 240, Data, PaleGreen, NoColour, Left,
     nullptr, "IP Address:"},
    {"Caption2",   {},                            Kind::Label,  120, 240, 1500, 240, Data, PaleGreen, NoColour, Left,
     nullptr, "Hostname:"},
    {"Caption3",   {},                            Kind::Label,  120, 480, 1500, 240, Data, PaleGreen, NoColour, Left,
     nullptr, "Money:"},
    {"Caption4",   {},                            Kind::Label,  120, 720, 1500, 240, Data, PaleGreen, NoColour, Left,
     nullptr, "Tracetime:"},
    {"Caption5",   {},                            Kind::Label,  120, 960, 1500, 240, Data, PaleGreen, NoColour, Left,
     nullptr, "Files:"},
    {"lIPAddress", &LookupWindow::addressValue,   Kind::Label, 1320,   0, 1935, 240, Value, White, NoColour, Right,
     nullptr, "IP Address:", true, PlainText},
    {"lHostname",  &LookupWindow::hostNameValue,  Kind::Label, 1320, 240, 1935, 240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
    {"lMoney",     &LookupWindow::balanceValue,   Kind::Label, 1320, 480, 1935, 240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
    {"lTracetime", &LookupWindow::traceTimeValue, Kind::Label, 1320, 720, 1935, 240, Value, White, NoColour, Right,
     nullptr, "Tracetime:", true, PlainText},
    {"lFilecount", &LookupWindow::fileCountValue, Kind::Label, 1320, 960, 1935, 240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
};
// clang-format on

void cannotConnect()
{
    // Shared by both failure paths of lookUp: the blank entry and the target that findTarget does
    // not know.
    desktop().showMessage(QStringLiteral("Unable to Connect"),
                          QStringLiteral("Check you are using the correct IP Address or hostname"), 0);
}

} // namespace

LookupWindow::LookupWindow(const QString& className, const Captions& captions, QWidget* parent)
    : ToolWindow(className, parent)
{
    buildControls(this, this, Layout);
    // The result rows are built inside resultPanel rather than the window, so the panel's hide and
    // show carry all ten labels with it.
    buildControls(this, resultPanel, BoxLayout, [&](ControlSpec& row) {
        // Rows are matched by their table name; only the three value rows named here get the
        // subclass's caption, and every other row keeps the text its table gives it.
        const QLatin1String name(row.name);
        if (name == QLatin1String("lHostname"))
            row.text = captions.hostName;
        else if (name == QLatin1String("lMoney"))
            row.text = captions.balance;
        else if (name == QLatin1String("lFilecount"))
            row.text = captions.fileCount;
        // The callback returns true for each row, whether or not its text was changed.
        return true;
    });
    // The two arrow buttons and the target box are wired together with dataListPosition as their
    // shared position.
    wireDataListArrows(previousTargetButton, nextTargetButton, targetBox, &dataListPosition);
    connect(lookUpButton, &PictureButton::clicked, this, &LookupWindow::lookUp);
}

void LookupWindow::lookUp()
{
    // The trimmed text is tested before anything is written back, so an entry of only spaces is
    // refused and left in the box as typed.
    if (targetBox->text().trimmed().isEmpty()) {
        cannotConnect();
        return;
    }
    // The normalised text is written back, so the box shows exactly the string that findTarget is
    // given.
    targetBox->setText(targetBox->text().trimmed().toLower());
    const std::optional<ServerRecord> found = Targets::findTarget(targetBox->text());
    // On a miss the panel is hidden, so the values of an earlier successful lookup do not stay in
    // view beside the failure message.
    if (!found) {
        resultPanel->hide();
        cannotConnect();
        return;
    }
    currentServer = *found;
    // The values are written before the panel is shown, so it never appears with the previous
    // server's values.
    fillValues(currentServer);
    resultPanel->show();
}
