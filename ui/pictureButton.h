#pragma once
// A picture that acts as a button: it sinks 20 twips right and down while the mouse button is
// held on it, and can swap to a highlighted picture while the pointer is over it. Assistive
// technology sees a button named by what it does: the name given to it, else its caption, else
// what its picture says (pictureSays), and can press it.

#include <QLabel>
#include <QPixmap>

class PictureButton : public QLabel {
    Q_OBJECT
public:
    explicit PictureButton(QWidget* parent = nullptr);

    // Loads the normal and (optionally) highlighted pictures from the data folder.
    void loadPictures(const QString& normal, const QString& highlighted = QString());
    void setPictures(const QPixmap& normal, const QPixmap& highlighted = QPixmap());
    // The words the button shows: as its text, or drawn into the picture it is given later.
    void setCaption(const QString& caption);
    QString caption() const { return m_caption; }
    // A click without the mouse, as assistive technology presses the button: pressed, released
    // and clicked, as a click on it sends them.
    void click();
    // Shows the highlighted picture (when there is one) or the normal one.
    void setHighlighted(bool on);
    bool isHighlighted() const { return m_highlighted; }
    // When on (the default) the button highlights itself while the pointer is over it.
    void setAutoHover(bool on) { m_autoHover = on; }
    // When off the button does not sink while held (it still returns to rest on release).
    void setSinks(bool on) { m_sinks = on; }

    // The place the button returns to after a press.
    void rememberRestPosition() { m_rest = pos(); }
    QPoint restPosition() const { return m_rest; }
    void returnToRest() { move(m_rest); }

signals:
    void clicked();
    void hovered();
    void pressed();
    void released();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    QPixmap m_normal;
    QPixmap m_highlightedPicture;
    QPoint m_rest;
    QString m_caption;
    bool m_highlighted = false;
    bool m_autoHover = true;
    bool m_sinks = true;
    bool m_down = false;
};
