/*
 * Sets up and takes down the help window's tests. SetUp adds the application object and its bound
 * menu commands to the panel fixture, so choosing Show Help through MenuBar1 opens the Help window
 * that OpenHelp finds by its implicit name. TearDown closes any such window before the panel's own
 * teardown and then unregisters the application object.
 */
#include "tests/gui/info/HelpFixture.h"

#include "app/Startup.h"
#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/Window.h"
#include "ui/MenuBar1.h"

#include <QApplication>
#include <QCoreApplication>

void HelpTest::SetUp()
{
    PanelTest::SetUp();
    CreateAppObject();
    RegisterAppMenuHandlers();
}

void HelpTest::TearDown()
{
    if (const auto help = OpenHelp())
        help->Close();
    PanelTest::TearDown();
    platform::RuntimeRegisterAppObject(nullptr);
}

std::shared_ptr<Help> HelpTest::ShowHelp()
{
    MenuBar1::SharedInstance()->_Lookup("HelpShowHelp")->Choose();
    return OpenHelp();
}

std::shared_ptr<Help> HelpTest::OpenHelp()
{
    return platform::RuntimeCheckCast<Help>(platform::RuntimeGetImplicitWindow("Help.Help"));
}

int HelpTest::HelpWindowsShown()
{
    // Pending deferred deletions run first, so a closed window still awaiting deletion is not
    // counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int shown = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        shown += widget->isVisible() && widget->windowTitle() == "Orvane Help";
    return shown;
}
