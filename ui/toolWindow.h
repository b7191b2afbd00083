#pragma once
// The standard frame every tool window is built on: a small borderless window kept above the game's
// own windows, with
// its title, the close cross and its wide close label, the CLOSE picture button (the lower
// button), four corner pictures that move it around the play area, one of four slots, and the
// close-all watch. A tool window is `class FooWindow : public ToolWindow`, built with its key
// (its row of the window descriptions, windowDescription.h, says how its frame differs), adding its
// own controls in its constructor and its own opening and closing steps in openingSteps and
// closingSteps.

#include "ui/windowDescription.h"

#include <QLabel>
#include <QPointer>
#include <QWidget>

class PictureButton;
class QTimer;
class WindowDrag;

// A tool window's title: whatever it reads is also the window's title on the desktop (task bar,
// window switcher, screen readers).
class TitleLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    void setText(const QString& text);
};

class ToolWindow : public QWidget {
    Q_OBJECT
public:
    // className: the window class, whose description gives the title, size and frame; a class
    // without one gets the standard frame, untitled.
    explicit ToolWindow(const QString& className, QWidget* parent = nullptr);
    ~ToolWindow() override;

    // The opening steps: background, corners, slot, rest positions of the picture buttons, then
    // openingSteps; each show keeps it above the game's windows. Runs once, at the latest when the window is first shown.
    void runOpeningSteps();
    bool isLoaded() const { return m_loaded; }
    // Loaded and not yet closed.
    bool isOpen() const { return m_loaded && !m_unloaded; }

    const ToolFrame& frame() const { return m_frame; }
    // The slot taken when the window opened (1-4), 0 for none.
    int slotNumber = 0;

    // Positions in twips: the four corners of the play area and the centre of the screen.
    void moveToTopLeft();
    void moveToTopRight();
    void moveToBottomLeft();
    void moveToBottomRight();
    void moveToCentre();
    void loadCornerPictures();
    // Takes the lowest free slot and stands in it; centred with 0 when all four are taken.
    int placeInFreeSlot();

    QPoint posTwips() const;
    void moveTwips(const QPoint& twips);
    QSize sizeTwips() const { return m_sizeTwips; }

    // The close-all watch's tick: stops the watch and closes the window once closingAllTools is set.
    // The standard watch ticks every 100 ms; the news viewer's watch is its own and adds its own steps.
    virtual void closeAllWatchTick();
    // The frame's lower button: closes the window, unless the window gives it another role.
    virtual void lowerButtonClicked();
    // ESCAPE pressed in this control closes the window (a window whose ESCAPE works only there).
    void closeOnEscapeIn(QWidget* control);

    TitleLabel* titleLabel = nullptr;
    PictureButton* closeCrossButton = nullptr;
    PictureButton* closeLabel
        = nullptr; // the wide close label ("Label2"), or the window's named close target; may be null
    PictureButton* lowerButton = nullptr;
    PictureButton* topLeftButton = nullptr;     // to the top-left position
    PictureButton* topRightButton = nullptr;    // to the top-right position
    PictureButton* bottomLeftButton = nullptr;  // to the bottom-left position
    PictureButton* bottomRightButton = nullptr; // to the bottom-right position
    QTimer* watchTimer = nullptr;               // the close-all watch, null for windows without one

protected:
    // The window's own opening steps, after the frame's.
    virtual void openingSteps() { }
    // The window's own closing steps, after its slot is freed.
    virtual void closingSteps() { }
    // Each time the open window becomes the active window.
    virtual void windowActivated() { }
    // The frame's drag: the window's background and its title; a window adds handles of its own.
    WindowDrag* drag() const { return m_drag; }

    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void closeWatch();
    void releaseSlot();

    ToolFrame m_frame;
    QSize m_sizeTwips;
    WindowDrag* m_drag = nullptr;
    QList<QPointer<QWidget>> m_escapeControls;
    bool m_loaded = false;
    bool m_unloaded = false;
};

// The open tool window of that class (objectName), nullptr when none is open.
ToolWindow* findToolWindow(const QString& name);
// Every open tool window of that class (the news viewer and the chat window open several).
QList<ToolWindow*> openToolWindows(const QString& name);
// Closes the open tool window of that class, if any.
void closeToolWindow(const QString& name);
// Opens the window of a tools list entry as its description says; false when no description
// lists the entry ("Cancel").
bool openToolEntry(const QString& entry);
// Closes every tool window with a place in the close-all order, in that order.
void closeToolsInOrder();
// Brings an open window to the front without changing it.
void bringToFront(QWidget* window);

// "Show" a single-instance tool: opens it when it is not open, otherwise brings the open one to
// the front unchanged (its opening steps do not run again).
template <class W, class... Args> W* showTool(Args&&... args)
{
    if (auto* open = qobject_cast<W*>(findToolWindow(QString::fromLatin1(W::Key)))) {
        bringToFront(open);
        return open;
    }
    auto* window = new W(std::forward<Args>(args)...);
    window->show();
    return window;
}

// Closes the tool if it is open and opens it afresh.
template <class W, class... Args> W* reopenTool(Args&&... args)
{
    closeToolWindow(QString::fromLatin1(W::Key));
    auto* window = new W(std::forward<Args>(args)...);
    window->show();
    return window;
}
