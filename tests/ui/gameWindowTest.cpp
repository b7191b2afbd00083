// The small windows stand above the large window of the game open now: a career's window before
// the menu's, each known by the role it marks itself with, never by its name.
#include "ui/display.h"

#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

TEST(GameWindowTest, SmallWindowsStandAboveTheCareerWindowElseTheMenu)
{
    QWidget menu;
    QWidget career;
    markGameWindow(&menu, GameWindowRole::Menu);
    markGameWindow(&career, GameWindowRole::Career);
    // Named as the control center is, but no game window: a name says nothing.
    QWidget unmarked;
    unmarked.setObjectName(QStringLiteral("aControl"));
    unmarked.show();
    struct Case {
        const char* what;
        bool menuOpen;
        bool careerOpen;
        QWidget* owner;
    };
    const Case cases[] = {
        {"the menu alone", true, false, &menu},
        {"a career over the minimised menu", true, true, &career},
        {"a career alone", false, true, &career},
        {"neither", false, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menu.setVisible(c.menuOpen);
        career.setVisible(c.careerOpen);
        QWidget box;
        keepAboveGameWindows(&box);
        box.show();
        ASSERT_TRUE(box.windowHandle());
        EXPECT_EQ(box.windowHandle()->transientParent(), c.owner ? c.owner->windowHandle() : nullptr);
        EXPECT_EQ(topmostGameWindow(), &box);
        box.close();
        EXPECT_EQ(topmostGameWindow(), c.owner);
    }
}
