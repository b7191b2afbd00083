#pragma once
// The news viewer: a window for reading a text (a board post, a letter, a help text). Double-
// clicking an address in it notes the address in the data list. Every opening is a new window.

#include "ui/toolWindow.h"

#include <QPlainTextEdit>

class PictureButton;
class QFrame;

// The viewer's text box: a double click selects the characters between the nearest white space on
// either side of the pointer, then reports them (empty when the pointer was on white space).
class NewsText : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit NewsText(QWidget* parent = nullptr);

signals:
    void wordDoubleClicked(const QString& word);

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
};

class NewsViewer : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "sNewsView";
    explicit NewsViewer(QWidget* parent = nullptr);

    // Written by the opener before the window is shown.
    QString heading;
    QString bodyText; // "%" marks a line break

    // The address inside a word: from its first digit on, an enclosing ")" removed; empty when the
    // word has no "." or no digit.
    static QString addressInWord(const QString& text);

    // The close-all watch, then the held scroll arrows move the caret.
    void closeAllWatchTick() override;
    void addWordToDataList(const QString& selected);
    void showAddAddressHint();

    NewsText* textBox = nullptr;
    QFrame* arrowBar = nullptr;
    PictureButton* scrollUpButton = nullptr;
    PictureButton* scrollDownButton = nullptr;
    PictureButton* addAddressHintButton = nullptr;

    bool scrollingUp() const { return m_up; }
    bool scrollingDown() const { return m_down; }

protected:
    void openingSteps() override;
    void windowActivated() override;

private:
    // Heading and text, on the first activation only.
    void fill();
    void moveCaret(int direction);

    bool m_filled = false;
    bool m_up = false;
    bool m_down = false;
};

// Opens a new viewer with this heading and text ("%" as line break) and shows it.
NewsViewer* showNewsView(const QString& head, const QString& text);
