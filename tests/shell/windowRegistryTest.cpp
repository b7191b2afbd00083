// Every registered window, built as the game builds it, against its design: its name and size,
// and controls that are named once each and lie inside the window.
#include "support/gameFixture.h"
#include "support/windows.h"

#include "core/Settings.h"
#include "ui/toolWindow.h"
#include "ui/twips.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QSet>
#include <memory>

namespace {

// The controls of a window: its children, and the children of its panels (a design area, a work
// area, the control center's tools lists and trace bar: plain widgets or our own classes made
// straight from one), but not the inner parts of Qt's own widgets (a list's viewport and scroll
// bars).
void collectControls(QWidget* parent, QList<QWidget*>& controls)
{
    for (QWidget* child : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        controls << child;
        const QMetaObject* kind = child->metaObject();
        if (kind == &QWidget::staticMetaObject || kind->superClass() == &QWidget::staticMetaObject)
            collectControls(child, controls);
    }
}

} // namespace

class WindowRegistryTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        // The design size, not the whole screen.
        Settings::writeSetting(QStringLiteral("Telvora"), QStringLiteral("Settings"), QStringLiteral("DisplayConf"),
                               QStringLiteral("1"));
    }
};

TEST_F(WindowRegistryTest, EveryWindowHasItsDesignSizeAndItsControlsInsideWithUniqueNames)
{
    QSet<QString> windowNames;
    for (const WindowDescription& entry : windowDescriptions()) {
        const QString name = QLatin1String(entry.key);
        SCOPED_TRACE(entry.key);
        EXPECT_FALSE(windowNames.contains(name));
        windowNames.insert(name);

        std::unique_ptr<QWidget> window(entry.build());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->objectName(), name);
        EXPECT_EQ(window->size(), QSize(tw(entry.width), tw(entry.height)));
        EXPECT_EQ(windowDescription(name), &entry);
        // The desktop knows the window by its title, which is what its title label reads.
        EXPECT_EQ(window->windowTitle(), QLatin1String(entry.title));
        // Every window has a title of its own, except the message box, whose title is the subject it
        // is given (checked in its own test), and the bare frame, named by the family that uses it.
        const bool titledLater = name == QLatin1String("xSay") || name == QLatin1String("toolWindow");
        EXPECT_NE(QLatin1String(entry.title).isEmpty(), !titledLater);
        if (auto* tool = qobject_cast<ToolWindow*>(window.get())) {
            EXPECT_EQ(tool->titleLabel->text(), window->windowTitle());
        }

        QList<QWidget*> controls;
        collectControls(window.get(), controls);
        EXPECT_FALSE(controls.isEmpty());
        QSet<QString> names;
        for (QWidget* control : controls) {
            const QString controlName = control->objectName();
            EXPECT_FALSE(controlName.isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(names.contains(controlName)) << qPrintable(controlName);
            names.insert(controlName);
            if (entry.overhang && QString::fromLatin1(entry.overhang).split(QLatin1Char(' ')).contains(controlName))
                continue;
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << qPrintable(controlName);
        }
    }
    flushDeletes();
}

// A table row that stands for a run builds every control of it with the window, so the loop above
// checks each of them: the last of every run is there.
TEST_F(WindowRegistryTest, EveryControlOfARunIsBuiltWithItsWindow)
{
    const struct {
        const char* window;
        const char* control;
    } cases[] = {
        {"xCracker", "Pass(8)"}, {"xCracker", "Shape1(18)"}, {"aControl", "tt36"},
        {"aControl", "tt37"},    {"aControl", "Tool8"},      {"aMenu", "lblTicker21"},
        {"aMenu", "iMenu6"},     {"aDarkMarket", "f(4)"},    {"aDarkMarket", "a4"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> window(windowDescription(QLatin1String(c.window))->build());
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(c.control)), nullptr) << c.window << " " << c.control;
    }
    flushDeletes();
}
