// Every registered window, built as the game builds it, against its design: its name and size,
// and controls that are named once each and lie inside the window.
#include "support/gameFixture.h"
#include "support/windows.h"

#include "shell/Bas_Settings.h"
#include "shell/windowRegistry.h"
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
        Bas_Settings::Save_Setting(QStringLiteral("Telvora"), QStringLiteral("Settings"), QStringLiteral("DisplayConf"),
                                   QStringLiteral("1"));
    }
};

TEST_F(WindowRegistryTest, EveryWindowHasItsDesignSizeAndItsControlsInsideWithUniqueNames)
{
    QSet<QString> windowNames;
    for (const RegisteredWindow& entry : registeredWindows()) {
        const QString name = QLatin1String(entry.name);
        SCOPED_TRACE(entry.name);
        EXPECT_FALSE(windowNames.contains(name));
        windowNames.insert(name);

        std::unique_ptr<QWidget> window(entry.build());
        ASSERT_TRUE(window);
        EXPECT_EQ(window->objectName(), name);
        EXPECT_EQ(window->size(), QSize(tw(entry.width), tw(entry.height)));
        EXPECT_EQ(registeredWindow(name), &entry);

        QList<QWidget*> controls;
        collectControls(window.get(), controls);
        EXPECT_FALSE(controls.isEmpty());
        QSet<QString> names;
        for (QWidget* control : controls) {
            const QString controlName = control->objectName();
            EXPECT_FALSE(controlName.isEmpty()) << control->metaObject()->className();
            EXPECT_FALSE(names.contains(controlName)) << qPrintable(controlName);
            names.insert(controlName);
            if (entry.overhang && controlName == QLatin1String(entry.overhang))
                continue;
            EXPECT_TRUE(control->parentWidget()->rect().contains(control->geometry())) << qPrintable(controlName);
        }
    }
    flushDeletes();
}
