// A control table row that stands for a run of controls.
#include "ui/controlTable.h"
#include "ui/twips.h"

#include <QLabel>
#include <QWidget>
#include <array>
#include <gtest/gtest.h>

using namespace Controls;

namespace {

struct Strip : QWidget {
    std::array<QLabel*, 7> cell{};
    QWidget* plate = nullptr;
};

// clang-format off
const Control<Strip> StripLayout[] = {
    {"plate",    &Strip::plate,     Kind::Panel,   0,   0, 3000, 900},
    {"cell(%1)", {&Strip::cell, 2}, Kind::Label, 100,  60,   90,  45, {}, White, NoColour, {}, nullptr, "?", false,
     PlainText, {3, 150, 30}},
    {"bar%1",    {},                Kind::Panel, 100, 600,   60,  15, {}, NoColour, Black, {}, nullptr, nullptr, true,
     None, {2, 0, 45}},
};
// clang-format on

} // namespace

// Each control of a run lands in its array element with its own number and its place a step
// further on; everything else of the row is the same for every control. A run without a member
// is numbered from 1.
TEST(ControlTableTest, ARunBuildsNumberedControlsAStepApartIntoItsArray)
{
    Strip strip;
    buildControls(&strip, &strip, StripLayout);

    for (int i : {0, 1, 5, 6})
        EXPECT_EQ(strip.cell[i], nullptr) << i;
    for (int k = 0; k < 3; ++k) {
        QLabel* cell = strip.cell[2 + k];
        ASSERT_NE(cell, nullptr) << k;
        EXPECT_EQ(cell->objectName(), QStringLiteral("cell(%1)").arg(2 + k));
        EXPECT_EQ(cell->geometry(), twRect(100 + 150 * k, 60 + 30 * k, 90, 45)) << k;
        EXPECT_EQ(cell->text(), QStringLiteral("?"));
        EXPECT_TRUE(cell->isHidden());
        EXPECT_EQ(cell->parentWidget(), &strip);
    }
    for (int k = 0; k < 2; ++k) {
        auto* bar = strip.findChild<QWidget*>(QStringLiteral("bar%1").arg(1 + k));
        ASSERT_NE(bar, nullptr) << k;
        EXPECT_EQ(bar->geometry(), twRect(100, 600 + 45 * k, 60, 15));
    }
    EXPECT_EQ(strip.findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size(), 1 + 3 + 2);
}
