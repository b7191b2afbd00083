// Scenes of the boards and the news viewer, with posts made the way the game clock makes them.
#include "screenshots/screenshots.h"

#include "core/GameState.h"
#include "core/Random.h"
#include "world/BoardLists.h"
#include "world/TargetGeneration.h"
#include "world/boardWindow.h"
#include "world/newsViewer.h"

#include <QCoreApplication>
#include <QListWidget>

namespace {

// An afternoon of posts: the selectors are scripted so the pictures stay the same from run to run.
void makePosts()
{
    GameState& game = gameState();
    game.agentProfile.cash = 2000;
    game.gameClock = {2, 1, 1, true};
    const std::vector<std::pair<int, int>> news = {{3, 18}, {17, 11}, {22, 28}, {21, 3}, {14, 25}};
    const std::vector<std::pair<int, int>> hacker = {{1, 7}, {9, 13}, {5, 3}, {12, 1}, {17, 6}};
    for (std::size_t i = 0; i < news.size(); ++i) {
        game.gameClock.hour = static_cast<int>(i) * 2 + 1;
        queueRandomDraws({(news[i].second - 2) / 37.0});
        TargetGeneration::postOnNewsBoard();
        queueRandomDraws({(hacker[i].second - 1) / 22.0});
        TargetGeneration::postOnHackerBoard();
    }
    const char* chat[] = {"root", "d@rkfiber", "kernel panic", "Moderator"};
    for (int slot = 1; slot <= 4; ++slot)
        game.chatNicknames[slot] = QString::fromLatin1(chat[slot - 1]);
}

BoardWindow* board(const char* mode, int selectedRow)
{
    makePosts();
    auto* window = new BoardWindow(QString::fromLatin1(mode));
    // Shown first: its activation fills the list afresh and would drop an earlier selection.
    window->show();
    QCoreApplication::processEvents();
    window->entryList->setCurrentRow(selectedRow);
    return window;
}

} // namespace

static ScreenshotScene hackerScene("sServer-hacker", [] { return board("Hacker", 1); });
static ScreenshotScene newsScene("sServer-news", [] { return board("News", 0); });
static ScreenshotScene chatScene("sServer-chat", [] { return board("Chat", 2); });

static ScreenshotScene viewerScene("sNewsView", [] {
    makePosts();
    const QString post = gameState().newsBoardPosts[2];
    auto* view = new NewsViewer;
    view->heading = post.left(32) + QStringLiteral("...");
    view->bodyText = post.trimmed();
    return view;
});
