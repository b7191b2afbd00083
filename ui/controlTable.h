#pragma once
// A window's controls as one table that reads like its design: one row per control with its name,
// the member it is kept in, its kind, place and size in twips, font, colours, alignment, picture,
// initial text and whether it shows at first. buildControls makes the widgets, in row order, and
// stores each in its member.
//
//   const Control<xSay> Layout[] = {
//   //  name        member          kind          left   top  width height  font         text colour
//       {"Subject", &xSay::Subject, Kind::Label,   240,  240, 3015,  375, {"Verdana", 14.25}, White, ...},
//   };
//   buildControls(this, this, Layout);
//
// New columns go at the end of the row with a default, so existing tables keep compiling.

#include "ui/pictureButton.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRgb>
#include <QWidget>
#include <span>
#include <variant>

namespace Controls {

enum class Kind {
    Label,           // QLabel with text
    Picture,         // QLabel showing a picture of the data folder, scaled to its box
    PictureButton,   // PictureButton: picture and/or text, sinks while held
    List,            // QListWidget in the data look: black, pale green text, no frame
    TextBox,         // QLineEdit without frame
    Panel,           // plain QWidget, filled with the back colour when there is one
};

struct Font {
    const char* family = nullptr;   // none: the parent's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// No colour given: the control keeps its parent's.
constexpr QRgb NoColour = 0;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb PaleGreen = 0xff85c2a8;   // red 133, green 194, blue 168

// Optional behaviours, combined with |.
enum Option : unsigned {
    None = 0,
    Scaled = 1,          // pictures stretch to the box
    NoSink = 2,          // a PictureButton that does not sink while held
    MouseTracking = 4,   // pointer moves reach the control without a button held
    PlainText = 8,       // a label shows its text as it stands, never as rich text
};

// Everything of a row but the member: what makeControl needs.
struct ControlSpec {
    const char* name;
    Kind kind;
    int left, top, width, height;   // twips
    Font font;
    QRgb fore;                      // text colour
    QRgb back;                      // fill colour
    Qt::Alignment align;
    const char* picture;            // data folder path ("\id\w-close.imz")
    const char* text;
    bool shown;
    unsigned options;
};

// Makes one control on parent as the spec says.
QWidget* makeControl(QWidget* parent, const ControlSpec& spec);

// The member a row's widget is kept in, of any of the control classes.
template <class W>
class Member {
public:
    constexpr Member() = default;
    constexpr Member(QLabel* W::*m) : m_member(m) {}
    constexpr Member(PictureButton* W::*m) : m_member(m) {}
    constexpr Member(QListWidget* W::*m) : m_member(m) {}
    constexpr Member(QLineEdit* W::*m) : m_member(m) {}
    constexpr Member(QWidget* W::*m) : m_member(m) {}

    // Stores the widget in the member; a widget of another class than the member's is a fault
    // of the table.
    void bind(W& window, QWidget* widget) const
    {
        std::visit(
            [&](auto member) {
                if constexpr (!std::is_same_v<decltype(member), std::monostate>) {
                    using Target = std::remove_pointer_t<std::remove_reference_t<decltype(window.*member)>>;
                    auto* typed = qobject_cast<Target*>(widget);
                    Q_ASSERT_X(typed, widget ? qPrintable(widget->objectName()) : "control",
                               "control table: member of another class than the row's kind");
                    window.*member = typed;
                }
            },
            m_member);
    }

private:
    std::variant<std::monostate, QLabel* W::*, PictureButton* W::*, QListWidget* W::*, QLineEdit* W::*,
                 QWidget* W::*>
        m_member;
};

// One row of a window's control table.
template <class W>
struct Control {
    const char* name;
    Member<W> member;
    Kind kind;
    int left, top, width, height;   // twips
    Font font = {};
    QRgb fore = NoColour;
    QRgb back = NoColour;
    Qt::Alignment align = {};
    const char* picture = nullptr;
    const char* text = nullptr;
    bool shown = true;
    unsigned options = None;

    ControlSpec spec() const
    {
        return {name, kind, left, top, width, height, font, fore, back, align, picture, text, shown, options};
    }
};

// Builds every row on parent (the window itself or one of its panels) and binds it to its member
// of window.
template <class W, std::size_t N>
void buildControls(W* window, QWidget* parent, const Control<W> (&rows)[N])
{
    for (const Control<W>& row : rows)
        row.member.bind(*window, makeControl(parent, row.spec()));
}

// The row of that name (for a window that needs a row's own figures after building).
template <class W, std::size_t N>
const Control<W>& controlRow(const Control<W> (&rows)[N], const char* name)
{
    for (const Control<W>& row : rows) {
        if (qstrcmp(row.name, name) == 0)
            return row;
    }
    Q_ASSERT_X(false, name, "control table: no row of that name");
    return rows[0];
}

} // namespace Controls
