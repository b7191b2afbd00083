#pragma once
// A window's controls as one table that reads like its design: one row per control with its name,
// the member it is kept in, its kind, place and size in twips, font, colours, alignment, picture,
// initial text and whether it shows at first. buildControls makes the widgets, in row order, and
// stores each in its member. A row can stand for a run of like controls at a fixed step, kept in
// an array member (the letter slots of the password cracker, the segments of the trace bar).
//
//   const Control<MessageBox> Layout[] = {
//   //  name        member          kind          left   top  width height  font         text colour
//       {"Subject", &MessageBox::subjectLabel, Kind::Label,   240,  240, 3015,  375, {"Verdana", 14.25}, White, ...},
//   };
//   buildControls(this, this, Layout);
//
//   // eight labels Pass(1) to Pass(8), 360 twips apart from left to right, in letterSlots[1] to letterSlots[8]
//   {"Pass(%1)", {&PasswordCrackerWindow::letterSlots, 1}, Kind::Label, 120, 60, 375, 495, ..., Run{8, 360, 0}},
//
// New columns go at the end of the row with a default, so existing tables keep compiling.

#include "ui/pictureButton.h"

#include <QByteArray>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRgb>
#include <QWidget>
#include <array>
#include <functional>

namespace Controls {

enum class Kind {
    Label,         // QLabel with text
    Picture,       // QLabel showing a picture of the data folder, scaled to its box
    PictureButton, // PictureButton: picture and/or text, sinks while held
    List,          // QListWidget in the data look: black, pale green text, no frame
    TextBox,       // QLineEdit without frame
    TextArea,      // QPlainTextEdit for reading: data look, no frame, no scroll bars, wrapped
    Panel,         // plain QWidget (or the member's class), filled with the back colour when there is one
};

struct Font {
    const char* family = nullptr; // none: the parent's font
    double points = 0;
    bool bold = false;
    bool italic = false;
};

// No colour given: the control keeps its parent's.
constexpr QRgb NoColour = 0;
constexpr QRgb White = 0xffffffff;
constexpr QRgb Black = 0xff000000;
constexpr QRgb PaleGreen = 0xff85c2a8; // red 133, green 194, blue 168

// Optional behaviours, combined with |.
enum Option : unsigned {
    None = 0,
    Scaled = 1,            // pictures stretch to the box
    NoSink = 2,            // a PictureButton that does not sink while held
    MouseTracking = 4,     // pointer moves reach the control without a button held
    PlainText = 8,         // a label shows its text as it stands, never as rich text
    WordWrap = 16,         // a label wraps its text at its width
    MouseTransparent = 32, // clicks and moves go to what lies under the control
};

// A run of controls that one row stands for: count controls, each stepLeft and stepTop twips from
// the one before. The row's name holds "%1" where each control's number goes, and its member is
// the run's first element of an array, the run filling the elements from there on; the number is
// the element's index (counted from 1 for a run without a member).
struct Run {
    int count = 1;
    int stepLeft = 0;
    int stepTop = 0;
};

// A run member's name: the row's name with its number in place of "%1".
QByteArray runMemberName(const char* name, int number);

// Everything of a row but the member: what makeControl needs.
struct ControlSpec {
    const char* name;
    Kind kind;
    int left, top, width, height; // twips
    Font font;
    QRgb fore; // text colour
    QRgb back; // fill colour
    Qt::Alignment align;
    const char* picture; // data folder path ("\id\w-close.imz")
    const char* text;
    bool shown;
    unsigned options;
};

// Makes one control on parent as its row says. made: the widget to set up instead of one of the
// kind's own class (a subclass the window's member asks for), already a child of parent.
QWidget* makeControl(QWidget* parent, const ControlSpec& spec, QWidget* made = nullptr);

// The member a row's widget is kept in: a pointer member of the window, of any widget class, or
// one element of an array of them ({&ControlCenter::menuButtons, 3}). The row's widget is made of the
// member's class, so a member of a subclass (a text box with a double click of its own) gets one.
template <class W> class Member {
public:
    Member() = default;

    template <class T>
    Member(T* W::*member)
        : m_make(&create<T>),
          m_bind([member](W& window, QWidget* widget, std::size_t offset) {
              Q_ASSERT_X(offset == 0, qPrintable(widget->objectName()), "control table: a run needs an array member");
              window.*member = checked<T>(widget);
          })
    { }

    template <class T, std::size_t N>
    Member(std::array<T*, N> W::*array, std::size_t index)
        : m_make(&create<T>),
          m_bind([array, index](W& window, QWidget* widget, std::size_t offset) {
              (window.*array).at(index + offset) = checked<T>(widget);
          }),
          m_index(static_cast<int>(index))
    { }

    // A new widget of the member's class on parent; nullptr for a row without a member.
    QWidget* make(QWidget* parent) const { return m_make ? m_make(parent) : nullptr; }
    // Stores the widget in the member; offset: its place in a run, from 0.
    void bind(W& window, QWidget* widget, std::size_t offset = 0) const
    {
        if (m_bind)
            m_bind(window, widget, offset);
    }
    // The number in the name of a run's control at offset: the array index it is kept at.
    int number(int offset) const { return (m_index < 0 ? 1 : m_index) + offset; }

private:
    template <class T> static QWidget* create(QWidget* parent) { return new T(parent); }

    // A widget of another class than the member's is a fault of the table.
    template <class T> static T* checked(QWidget* widget)
    {
        auto* typed = qobject_cast<T*>(widget);
        Q_ASSERT_X(typed, widget ? qPrintable(widget->objectName()) : "control",
                   "control table: member of another class than the row's kind");
        return typed;
    }

    QWidget* (*m_make)(QWidget*) = nullptr;
    std::function<void(W&, QWidget*, std::size_t)> m_bind;
    int m_index = -1; // the array element, -1 for a plain member or none
};

// One row of a window's control table.
template <class W> struct Control {
    const char* name;
    Member<W> member;
    Kind kind;
    int left, top, width, height; // twips
    Font font = {};
    QRgb fore = NoColour;
    QRgb back = NoColour;
    Qt::Alignment align = {};
    const char* picture = nullptr;
    const char* text = nullptr;
    bool shown = true;
    unsigned options = None;
    Run run = {};

    ControlSpec spec() const
    {
        return {name, kind, left, top, width, height, font, fore, back, align, picture, text, shown, options};
    }
};

// Builds the controls of one row as spec says (a run's controls each a step further) and binds
// them to the row's member of window.
template <class W> void buildRow(W* window, QWidget* parent, const Control<W>& row, const ControlSpec& spec)
{
    if (row.run.count == 1) {
        row.member.bind(*window, makeControl(parent, spec, row.member.make(parent)));
        return;
    }
    for (int k = 0; k < row.run.count; ++k) {
        const QByteArray name = runMemberName(spec.name, row.member.number(k));
        ControlSpec member = spec;
        member.name = name.constData();
        member.left += k * row.run.stepLeft;
        member.top += k * row.run.stepTop;
        row.member.bind(*window, makeControl(parent, member, row.member.make(parent)), k);
    }
}

// Builds every row on parent (the window itself or one of its panels) and binds it to its member
// of window.
template <class W, std::size_t N> void buildControls(W* window, QWidget* parent, const Control<W> (&rows)[N])
{
    for (const Control<W>& row : rows)
        buildRow(window, parent, row, row.spec());
}

// The same, with each row's spec passed through adjust first, for a window whose rows differ by
// kind of window (the tool frame's family); a row that adjust answers false for is not built.
template <class W, std::size_t N, class Adjust>
void buildControls(W* window, QWidget* parent, const Control<W> (&rows)[N], Adjust adjust)
{
    for (const Control<W>& row : rows) {
        ControlSpec spec = row.spec();
        if (adjust(spec))
            buildRow(window, parent, row, spec);
    }
}

// The row of that name (for a window that needs a row's own figures after building).
template <class W, std::size_t N> const Control<W>& controlRow(const Control<W> (&rows)[N], const char* name)
{
    for (const Control<W>& row : rows) {
        if (qstrcmp(row.name, name) == 0)
            return row;
    }
    Q_ASSERT_X(false, name, "control table: no row of that name");
    return rows[0];
}

} // namespace Controls
