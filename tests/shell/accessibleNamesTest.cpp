// What a screen reader hears, read through Qt's accessibility interface as assistive technology
// reads it: every window by its title, texts by what they show now, pictures and picture buttons
// by what they do or show, and no control by its design name.
#include "support/gameFixture.h"
#include "support/records.h"
#include "support/toolWindowFixture.h"
#include "support/windows.h"

#include "core/Settings.h"
#include "market/softwareShop.h"
#include "shell/mainMenu.h"
#include "tools/advancedLookupWindow.h"
#include "ui/pictureButton.h"
#include "ui/windowDescription.h"

#include <QAccessible>
#include <QLabel>
#include <QRegularExpression>
#include <QSet>
#include <QWidget>
#include <memory>

namespace {

QString nameOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibleNamesTest : public ToolWindowFixture {
protected:
    void SetUp() override
    {
        ToolWindowFixture::SetUp();
        copyRealDataFolder();
        Settings::writeSetting(QStringLiteral("Telvora"), QStringLiteral("Settings"), QStringLiteral("DisplayConf"),
                               QStringLiteral("1"));
    }
    void TearDown() override
    {
        flushDeletes();
        ToolWindowFixture::TearDown();
    }

    template <class W> static QString controlName(W* window, const char* control)
    {
        QWidget* found = window->template findChild<QWidget*>(QLatin1String(control));
        EXPECT_TRUE(found) << control;
        return found ? nameOf(found) : QString();
    }
};

// A design name is letters and a number ("Image7", "lblTicker1", "Label3", "Pass(3)") or the name
// of a control of the window ("Box", "Head", "txtTarget"). Every window is read as it first shows.
TEST_F(AccessibleNamesTest, NoWindowNamesAControlByItsDesignName)
{
    const QRegularExpression designName(QStringLiteral(R"(^[A-Za-z_]+\(?[0-9]+\)?$)"));
    for (const WindowDescription& entry : windowDescriptions()) {
        SCOPED_TRACE(entry.key);
        std::unique_ptr<QWidget> window(entry.build());
        ASSERT_TRUE(window);
        window->show();
        EXPECT_EQ(nameOf(window.get()), window->windowTitle());
        const QList<QWidget*> controls = window->findChildren<QWidget*>();
        QSet<QString> controlNames;
        for (QWidget* control : controls)
            controlNames.insert(control->objectName());
        controlNames.remove(QString());
        for (QWidget* control : controls) {
            const QString name = nameOf(control);
            EXPECT_FALSE(designName.match(name).hasMatch())
                << qPrintable(control->objectName()) << " is called " << qPrintable(name);
            EXPECT_FALSE(controlNames.contains(name))
                << qPrintable(control->objectName()) << " is called " << qPrintable(name);
            // A picture on screen, a button's or not, says what it does or shows.
            const auto* label = qobject_cast<QLabel*>(control);
            if (control->isVisible() && label && !label->pixmap().isNull()) {
                EXPECT_FALSE(name.isEmpty()) << qPrintable(control->objectName()) << " says nothing";
            }
        }
        window->hide();
    }
}

// Pictures from the table, from the data folder in code, from the menu store, drawn, and captions
// drawn into a picture.
TEST_F(AccessibleNamesTest, PicturesAndPictureButtonsSayWhatTheyDoOrShow)
{
    const struct {
        const char* window;
        const char* control;
        const char* says;
    } cases[] = {
        {"frmStart", "Image1", "Zerolith, Telvora Digital Agency"},
        {"aMenu", "iMenu1", "New agent"},
        {"aMenu", "iMenu6", "Exit"},
        {"aMenu", "iOK", "Submit"},
        {"aControl", "iMenu5", "Save game"},
        {"aControl", "iPause", "Pause"},
        {"xALookup", "Image7", "Look up"},
        {"xALookup", "Image5", "Close"},
        {"xALookup", "Label2", "Close"},
        {"xALookup", "Image2", "Move to top left"},
        {"xALookup", "lo", "Previous in data list"},
        {"xAutoProxy", "Image6", "About Autoproxy"},
        {"uSoftware", "Image7", "Upgrade"},
        {"xCracker", "Label1", "Crack"},
        // the same file picture twice, each icon called by what it opens
        {"sConnect", "f1", "Bank balance"},
        {"sConnect", "f2", "Server files"},
        {"sServer", "Image8", "REFRESH"},
        {"xSay", "Continue", "CLICK TO CONTINUE"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<QWidget> window(windowDescription(QLatin1String(c.window))->build());
        window->show();
        EXPECT_EQ(controlName(window.get(), c.control), QLatin1String(c.says)) << c.window << "." << c.control;
        window->hide();
    }
}

// A screen reader presses a picture button as a click does: NEW AGENT opens the sign-up box.
TEST_F(AccessibleNamesTest, APictureButtonIsAButtonAssistiveTechnologyCanPress)
{
    std::unique_ptr<QWidget> window(windowDescription(QStringLiteral("aMenu"))->build());
    auto* menu = qobject_cast<MainMenu*>(window.get());
    ASSERT_TRUE(menu);
    menu->show();
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(menu->entryButtons[1]);
    ASSERT_TRUE(button);
    EXPECT_EQ(button->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = button->actionInterface();
    ASSERT_TRUE(actions);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    ASSERT_TRUE(menu->boxPanels[MainMenu::SignUp]->isHidden());
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(menu->boxPanels[MainMenu::SignUp]->isHidden());
}

// After a lookup each value label is called by the value it shows, not by its caption at design.
TEST_F(AccessibleNamesTest, LookupValuesAreReadAsShown)
{
    game.serverTable[4] = makeServer(QStringLiteral("10.20.30.40"), QStringLiteral("vault.corvex.com"),
                                     QStringLiteral("lantern"), 4321, 2, 37);
    auto* lookup = showTool<AdvancedLookupWindow>();
    type(lookup->targetBox, QStringLiteral("10.20.30.40"));
    click(lookup->lookUpButton);
    ASSERT_TRUE(lookup->resultPanel->isVisible());
    for (QLabel* value : {lookup->addressValue, lookup->hostNameValue, lookup->balanceValue, lookup->traceTimeValue,
                          lookup->fileCountValue}) {
        EXPECT_FALSE(value->text().isEmpty()) << qPrintable(value->objectName());
        EXPECT_EQ(nameOf(value), value->text()) << qPrintable(value->objectName());
    }
    EXPECT_EQ(nameOf(lookup->addressValue), QStringLiteral("10.20.30.40"));
    EXPECT_EQ(nameOf(lookup), lookup->windowTitle());
}

// The shop's Tool and Cost read the entry chosen in its list.
TEST_F(AccessibleNamesTest, ShopToolAndCostReadTheChosenEntry)
{
    auto* shop = showTool<SoftwareShop>();
    const QList<QListWidgetItem*> ripper = shop->toolList->findItems(QStringLiteral("File Ripper"), Qt::MatchExactly);
    ASSERT_EQ(ripper.size(), 1);
    clickRow(shop->toolList, shop->toolList->row(ripper.first()));
    EXPECT_EQ(nameOf(shop->toolNameLabel), QStringLiteral("File Ripper"));
    EXPECT_EQ(nameOf(shop->priceLabel), QStringLiteral("3000"));
}
