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

const Control<LookupWindow> Layout[] = {
    // name         member                      kind                 left   top  width height  font
    {"txtTarget", &LookupWindow::txtTarget, Kind::TextBox,         360,  600, 3015,  285, Data, PaleGreen, Black, Centre,
     nullptr, "Enter Target"},
    {"lo",        &LookupWindow::lo,        Kind::PictureButton,   180,  600,  165,  285},
    {"ko",        &LookupWindow::ko,        Kind::PictureButton,  3360,  600,  165,  285},
    {"Image7",    &LookupWindow::Image7,    Kind::PictureButton,  2160,  960, 1350,  375, {}, NoColour, NoColour, {},
     "\\id\\w-lookup.imz"},
    {"Box",       &LookupWindow::Box,       Kind::Panel,           260, 1440, 3375, 1335, {}, NoColour, Black, {},
     nullptr, nullptr, false},
};

const Control<LookupWindow> BoxLayout[] = {
    // name          member                        kind           left  top  width height  font
    {"Caption1",   {},                          Kind::Label,   120,    0, 1500,  240, Data, PaleGreen, NoColour, Left,
     nullptr, "IP Address:"},
    {"Caption2",   {},                          Kind::Label,   120,  240, 1500,  240, Data, PaleGreen, NoColour, Left,
     nullptr, "Hostname:"},
    {"Caption3",   {},                          Kind::Label,   120,  480, 1500,  240, Data, PaleGreen, NoColour, Left,
     nullptr, "Money:"},
    {"Caption4",   {},                          Kind::Label,   120,  720, 1500,  240, Data, PaleGreen, NoColour, Left,
     nullptr, "Tracetime:"},
    {"Caption5",   {},                          Kind::Label,   120,  960, 1500,  240, Data, PaleGreen, NoColour, Left,
     nullptr, "Files:"},
    {"lIPAddress", &LookupWindow::lIPAddress, Kind::Label,  1320,    0, 1935,  240, Value, White, NoColour, Right,
     nullptr, "IP Address:", true, PlainText},
    {"lHostname",  &LookupWindow::lHostname,  Kind::Label,  1320,  240, 1935,  240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
    {"lMoney",     &LookupWindow::lMoney,     Kind::Label,  1320,  480, 1935,  240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
    {"lTracetime", &LookupWindow::lTracetime, Kind::Label,  1320,  720, 1935,  240, Value, White, NoColour, Right,
     nullptr, "Tracetime:", true, PlainText},
    {"lFilecount", &LookupWindow::lFilecount, Kind::Label,  1320,  960, 1935,  240, Value, White, NoColour, Right,
     nullptr, "", true, PlainText},
};

void cannotConnect()
{
    desktop().showMessage(QStringLiteral("Unable to Connect"),
                           QStringLiteral("Check you are using the correct IP Address or hostname"), 0);
}

} // namespace

LookupWindow::LookupWindow(const QString& className, const Captions& captions, QWidget* parent)
    : ToolWindow(className, parent)
{
    buildControls(this, this, Layout);
    buildControls(this, Box, BoxLayout, [&](ControlSpec& row) {
        const QLatin1String name(row.name);
        if (name == QLatin1String("lHostname"))
            row.text = captions.hostname;
        else if (name == QLatin1String("lMoney"))
            row.text = captions.money;
        else if (name == QLatin1String("lFilecount"))
            row.text = captions.filecount;
        return true;
    });
    wireDataListArrows(lo, ko, txtTarget, &ListPos);
    connect(Image7, &PictureButton::clicked, this, &LookupWindow::lookUp);
}

void LookupWindow::lookUp()
{
    if (txtTarget->text().trimmed().isEmpty()) {
        cannotConnect();
        return;
    }
    txtTarget->setText(txtTarget->text().trimmed().toLower());
    const std::optional<ServerRecord> found = Targets::findTarget(txtTarget->text());
    if (!found) {
        Box->hide();
        cannotConnect();
        return;
    }
    CurrentServer = *found;
    fillValues(CurrentServer);
    Box->show();
}
