// The session ends (a logout's SIGTERM) while the program waits in one of its modal boxes, or a hot key comes after
// the panel has gone. The run ends with 0 and the settings saved once and whole where the panel was open, and the
// handler that showed the box does not go on after it: nothing is built or shown after the signal, no exception
// escapes, no further request is sent and no address opened. A handler that went on would name windows that have
// closed, and so build them anew during the shutdown.
#include "app/App.h"
#include "app/PluginEntryTable.h"
#include "app/Startup.h"
#include "info/AboutBox.h"
#include "info/Help.h"
#include "info/selfTest.h"
#include "info/updateWindow.h"
#include "panel/Window1.h"
#include "platform/plugin/HotKeyInjection.h"
#include "settings/SettingsModule.h"
#include "tests/gui/info/UpdateFixture.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/ModalAnswer.h"
#include "tests/support/PrintedPdf.h"
#include "tests/support/RunUntilTheRunEnds.h"
#include "ui/MenuBar1.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <any>
#include <csignal>
#include <functional>
#include <optional>

namespace {

using platform::Integer;

const char* const kWindowClasses[]
    = { "Window1.Window1", "Help.Help", "AboutBox.AboutBox", "selfTest.selfTest", "updateWindow.updateWindow" };

const QByteArray kSettings = "# Window1Position 70,10\n# MyTint Pink\n# Darkness 85\n# Glasses Off\n"
                             "# MyColor 125,125,93\n# ShortcutOption 1\n";

// The titles of the windows shown from its making on: a window built anew is shown at the end of its building.
// Popups are left out: they are parts of a window already up, such as the completion list of the print dialog's
// file name, which Qt may show late, once its folder has been read.
class ShownWindows final : public QObject
{
public:
    ShownWindows() { qApp->installEventFilter(this); }
    const QStringList& titles() const { return m_titles; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        const auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && widget->windowType() != Qt::Popup)
            m_titles << widget->windowTitle();
        return false;
    }

private:
    QStringList m_titles;
};

int VisibleWindows()
{
    int visible = 0;
    for (const QWidget* widget : QApplication::topLevelWidgets())
        visible += widget->isVisible() ? 1 : 0;
    return visible;
}

// Plug-in members that refuse, as on a desktop without a compositor or with a hot key that another program holds.
Integer CreateRefused(platform::OverlayWindowMBS&, Integer, Integer, Integer, Integer)
{
    return 1;
}
using AddKeyFunction = void (*)(platform::CarbonHotKeyMBS&, Integer, Integer, Integer, Integer);
AddKeyFunction realAddKey = nullptr;
void AddKeyRefused(platform::CarbonHotKeyMBS& keys, Integer, Integer modifiers, Integer signature, Integer id)
{
    // An unknown key code stands for a key that another program holds.
    realAddKey(keys, 0x7F, modifiers, signature, id);
}

class AfterTheRun : public UpdateCheckTest
{
protected:
    // The program as far as its start: the panel opens when a case starts the program.
    void SetUp() override
    {
        PanelTest::SetUp();
        CreateAppObject();
        RegisterAppMenuHandlers();
        home.writeSettings(kSettings);
        EscapedHandlers::StopWatching();
    }

    static void Choose(const char* item) { MenuBar1::SharedInstance()->_Lookup(item)->Choose(); }

    static void CheckForUpdates()
    {
        Choose("CheckforUpdateCheckNow");
        const auto version = platform::RuntimeGetImplicitWindow("selfTest.selfTest");
        ASSERT_NE(version, nullptr);
        version->NativeWindow()->findChild<QPushButton*>("PushButton1")->click();
    }

    // Also closes what is open, so that the next case starts afresh.
    void ExpectNothingOpen()
    {
        for (const char* name : kWindowClasses) {
            const auto window = platform::RuntimeGetImplicitWindow(name);
            EXPECT_FALSE(window) << name << " is open";
            if (window)
                window->Close();
        }
        QTest::qWait(200);
        EXPECT_EQ(VisibleWindows(), 0);
        EXPECT_TRUE(urls.opened().isEmpty()) << "an address was opened";
    }
};

TEST_F(AfterTheRun, TheSessionEndingWhileABoxIsUpEndsItsHandlerThereAndBuildsNothing)
{
    struct Case
    {
        const char* box;
        // Before the start: what brings the box up (a plug-in member that refuses, the site's answer).
        std::function<void(LoopbackServer&)> prepare;
        // Once the panel is up, what the person does that brings the box up.
        std::function<void()> lead;
        int dialogsBefore; // dialogs answered before the box, each by printing to a file
        bool panelOpen; // the panel was open at the signal, so its closing saved the settings
        qsizetype requests;
        bool limitFileSize = false;
        bool printoutThere = false; // the file printed to holds an earlier printout, which must stay as it was
    };
    const auto refuseOverlays = [](LoopbackServer&) {
        PluginEntries::PluginEntryTable[PluginEntries::OverlayWindowMBS_Create] = &CreateRefused;
    };
    const auto refuseAltX = [](LoopbackServer&) {
        auto& addKey = PluginEntries::PluginEntryTable[PluginEntries::CarbonHotKeyMBS_AddKey];
        realAddKey = std::any_cast<AddKeyFunction>(addKey);
        addKey = &AddKeyRefused;
    };
    const auto answer = [](QByteArray page) { return [page](LoopbackServer& site) { site.AnswerWith(page); }; };
    const auto nothing = [](LoopbackServer&) {};
    const auto none = [] {};
    const auto printHelp = [] { Choose("FilePrintHelp"); };
    const Case cases[] = {
        { "\"Can't create overlay window!\" at the start", refuseOverlays, none, 0, false, 0 },
        { "\"The Hotkey could not be registered!\" at the start", refuseAltX, none, 0, true, 0 },
        { "the communication error", answer("HTTP/1.0 404 Not Found\r\nContent-Length: 9\r\n\r\nNot found"),
            CheckForUpdates, 0, true, 1 },
        { "the current version", answer(Manifest(RunningVersion())), CheckForUpdates, 0, true, 1 },
        { "the offer of another version", answer(Manifest("99.0")), CheckForUpdates, 0, true, 1 },
        { "the print dialog", nothing, printHelp, 0, true, 0 },
        { "the message of a print that failed", nothing, printHelp, 1, true, 0, true },
        { "the question whether to replace an earlier printout", nothing, printHelp, 1, true, 0, false, true },
        { "the colour picker", nothing,
            [] {
                auto* swatch = Window1::ImplicitInstance()->NativeWindow()->findChild<QWidget*>("Sample");
                ASSERT_NE(swatch, nullptr);
                QTest::mouseClick(swatch, Qt::LeftButton);
            },
            0, true, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.box);
        SetUp();
        LoopbackServer server;
        const ScopedVariable site("ORVANE_WEBSITE", server.WebSite().toUtf8().constData());
        c.prepare(server);
        QTemporaryDir folder;
        const QString printout = folder.filePath("help.pdf");
        const QByteArray earlier = "an earlier printout";
        if (c.printoutThere) {
            QFile file(printout);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(earlier) == earlier.size());
        }
        std::optional<FileSizeLimit> limit;
        if (c.limitFileSize)
            limit.emplace(4096); // far below the printout's size, as on a full disk
        std::optional<ShownWindows> shownAfter;
        int dialogs = 0;
        const ModalAnswer endSession(
            [&](QWidget* dialog) {
                if (dialogs++ < c.dialogsBefore) {
                    PrintedPdf::PrintToFile(dialog, printout);
                    return;
                }
                // Whatever is in the settings file now, the session's end writes it anew where the panel is open.
                home.writeSettings({});
                shownAfter.emplace();
                EscapedHandlers::WatchTheHandlersUnderWay();
                std::raise(SIGTERM);
            },
            c.dialogsBefore + 1);

        const Integer code = RunUntilTheRunEnds([&c] {
            platform::RunFrameworkInitialization(DefaultWindowCallback);
            c.lead();
        });
        limit.reset();
        EXPECT_EQ(code, 0);
        EXPECT_TRUE(shownAfter) << "the box did not come up";
        EXPECT_EQ(EscapedHandlers::HandlersThatWentOn(), 0) << "the handler went on after its box";
        EXPECT_EQ(shownAfter ? shownAfter->titles() : QStringList {}, QStringList {})
            << "windows shown after the signal";
        ExpectNothingOpen();
        EXPECT_EQ(server.Requests().size(), c.requests);
        EXPECT_EQ(home.readSettings().count('#'), c.panelOpen ? 6 : 0) << "the settings saved whole, once";
        if (c.printoutThere) {
            QFile file(printout);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly) && file.readAll() == earlier) << "the earlier printout changed";
        }
    }
}

// The panel has gone (the user closed it, the settings are saved and the run ends) when the key comes.
TEST_F(AfterTheRun, AHotKeyAfterThePanelHasGoneDoesNothing)
{
    panel = OpenPanel();
    panel->Close();
    home.writeSettings("untouched");
    const ShownWindows shown;
    ASSERT_TRUE(platform::InjectHotKeyPress(7, 2048)); // Option-x, the key of mode 1
    EXPECT_EQ(SettingsModule::TintState, "Off");
    EXPECT_EQ(shown.titles(), QStringList {}) << "windows shown after the panel had gone";
    ExpectNothingOpen();
    EXPECT_EQ(home.readSettings(), "untouched");
}

} // namespace
