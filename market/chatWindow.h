#pragma once
// A conversation with one nickname of the chat board: the last eleven lines, an entry line of at
// most 26 characters, and a partner who answers each line after a short pause. Every nickname
// chosen on the board opens a window of its own.

#include "ui/toolWindow.h"

#include <QStringList>

class PictureButton;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTimer;

class ChatWindow : public ToolWindow {
    Q_OBJECT

public:
    // The window's key: its registry row, its object name and its screenshots go by it.
    static constexpr char Key[] = "xChat";
    explicit ChatWindow(QWidget* parent = nullptr);

    // Written by the opener before the window is shown.
    QString partnerNickname;

    // Sends the entry line (the Send label, the send button, ENTER in the window).
    void sendLine();
    // Appends a line to the conversation, in as many rows as it needs to show whole; each row
    // counts toward the eleven kept, the oldest dropped first.
    void addLine(const QString& line);
    // The line broken at spaces into rows that fit the conversation's width.
    QStringList wrapLine(const QString& line) const;
    // The width in pixels a row's text may take.
    int rowWidth() const;
    // The partner's pause is over: its next answer joins the conversation.
    void deliverReply();

    // The partner's answer to a line (without the nickname), drawn from the game's random source.
    static QString chooseReply(const QString& line);
    // Every answer the partner may give, the reacting ones included.
    static QStringList allReplies();

    QListWidget* conversationList = nullptr;
    QLineEdit* lineBox = nullptr;
    PictureButton* sendLabel = nullptr;
    QPushButton* sendButton = nullptr;
    QTimer* replyTimer = nullptr;

    // Answers still to come, oldest first.
    const QStringList& pendingReplies() const { return m_pending; }

protected:
    void openingSteps() override;
    void closingSteps() override;
    void windowActivated() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void startReplyPause();

    QStringList m_pending;
};

// Opens a new chat window talking to the nickname.
ChatWindow* openChat(const QString& talker);
