// The settings file: what the reader makes of a file, what the writer leaves on disk, and that no file, however
// damaged, keeps the program from starting.
#include "platform/core/Exceptions.h"
#include "platform/core/Runtime.h"
#include "settings/LivePanelPosition.h"
#include "settings/SettingsModule.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <climits>
#include <cstdio>
#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <sys/stat.h>
#include <unistd.h>

using platform::Color;
using platform::Integer;
using platform::String;

// The writer records the open control panel's position; here a position the test sets stands in for the panel.
// With no panel, naming it raises the framework's exception, as naming a window that cannot be had does.
namespace {
// Each round-trip case sets these before saving. LivePanelTop and LivePanelLeft hand them to the
// writer as the panel's position.
Integer livePanelTop = 0;
Integer livePanelLeft = 0;
// While true, LivePanelTop throws. LivePanelLeft never checks it, so only a save that reads the
// top position can be broken this way.
bool panelMissing = false;
} // namespace

// The writer calls these two accessors. Only this one can throw, which lets a case make
// SaveSettings fail midway.
Integer SettingsModule::LivePanelTop()
{
    if (panelMissing)
        throw platform::NilObjectException();
    return livePanelTop;
}

Integer SettingsModule::LivePanelLeft()
{
    return livePanelLeft;
}

namespace {

// The seven values the file carries.
struct Values
{
    // The fields follow the order of the file's lines and of Loaded. Positional brace initialisers
    // in the cases therefore read top, left, tint, darkness, state, colour, hot key.
    Integer panelTop = 0;
    Integer panelLeft = 0;
    String tintName {};
    Integer darkness = 0;
    String tintState {};
    Color myTintColor = 0;
    Integer hotKeyMode = 0;
    // The defaulted comparison lets EXPECT_EQ compare all seven values at once; operator<< prints
    // them when a comparison fails.
    bool operator==(const Values&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Values& v)
{
    // Only the first 40 characters of the tint name are printed, so a 1 MB name cannot flood a
    // failure message. The colour prints in hex, and std::dec restores the stream afterwards.
    return out << "{top " << v.panelTop << ", left " << v.panelLeft << ", tint \"" << v.tintName.substr(0, 40)
               << "\", darkness " << v.darkness << ", state \"" << v.tintState << "\", colour 0x" << std::hex
               << v.myTintColor << std::dec << ", hot key " << v.hotKeyMode << "}";
}

// Takes a snapshot of the module's globals after a load, in Values field order.
Values Loaded()
{
    using namespace SettingsModule;
    return { PanelTop, PanelLeft, TintName, Darkness, TintState, MyTintColor, HotKeyMode };
}

// Writes all seven globals. A case uses it to set what a save will write, and SetUp uses it to
// reset the start values before a load.
void Store(const Values& v)
{
    using namespace SettingsModule;
    PanelTop = v.panelTop;
    PanelLeft = v.panelLeft;
    TintName = v.tintName;
    Darkness = v.darkness;
    TintState = v.tintState;
    MyTintColor = v.myTintColor;
    HotKeyMode = v.hotKeyMode;
}

// Colours in these tests have alpha 0. A saved colour that carries alpha is expected to read back
// as this form.
Color Rgb(Integer red, Integer green, Integer blue)
{
    return platform::RuntimeRGBA(red, green, blue, 0);
}

// This is what a load with no settings file must produce. The first read case is the file the
// writer makes from these values, so reading and writing are checked against the same numbers.
const Values Defaults { 70, 10, "Gray", 85, "Off", Rgb(125, 125, 93), 1 };
// Every value is zero or empty. This is the launch state and the expected result when a file
// contributes nothing.
const Values StartValues {};

// Each test starts as a fresh launch does: every value at its start value, Directives with its one empty slot.
class SettingsFile : public ::testing::Test
{
protected:
    // Tests that loop over cases call SetUp again, because the fixture runs it only once per test.
    void SetUp() override
    {
        // The start values are stored before InitializeValues, so anything InitializeValues leaves
        // alone still reads as a start value.
        Store(StartValues);
        SettingsModule::InitializeValues();
        // Resetting this flag keeps a break case from making a later save throw.
        panelMissing = false;
    }

    // Writes the bytes to the settings path, runs the real loader, and returns what the loader
    // left in the globals.
    Values LoadFrom(const QByteArray& content)
    {
        home.writeSettings(content);
        SettingsModule::LoadSettings();
        return Loaded();
    }

    TempHome home;
};

struct ReadCase
{
    const char* what;
    QByteArray content;
    Values expected;
};

TEST_F(SettingsFile, ReadsEachKindOfLineAsTheFileFormatSays)
{
    // Each case reloads into fresh globals, so the expected values list only what the file changes
    // from StartValues. Reading stops at the first line that is neither a comment starting with '
    // nor a key line starting with #, and an empty line stops it too. Values convert as StringVal
    // does, so "2x" gives 2 and "dark" gives 0. In the CR LF case, the empty CR LF line stops the
    // reading before Darkness 3.
    const ReadCase cases[] = {
        { "the file the writer makes from the defaults",
            "#Window1Position 70,10\n#MyTint Gray\n#Darkness 85\n#Glasses Off\n#MyColor 125,125,93\n"
            "#ShortcutOption 1\n",
            Defaults },
        { "an empty file sets no defaults", "", StartValues },
        { "an empty first line ends the reading at once", "\n#Darkness 40\n#Glasses On\n", StartValues },
        { "comments are skipped; an empty line ends the reading",
            "'settings\n#Darkness 40\n'more\n\n#Darkness 99\n#Glasses On\n", { .darkness = 40 } },
        { "a line starting with a blank ends the reading", "#Darkness 40\n #Darkness 99\n#Glasses On\n",
            { .darkness = 40 } },
        { "a line starting with any other character ends the reading", "#Darkness 40\nDarkness 99\n#Glasses On\n",
            { .darkness = 40 } },
        { "keys match in any case, ShortcutOption included", "#DARKNESS 100\n#shortcutoption 3\n#glasses On\n",
            { .darkness = 100, .tintState = "On", .hotKeyMode = 3 } },
        { "a repeated key: the later line wins", "#Darkness 10\n#Darkness 20\n", { .darkness = 20 } },
        { "an unknown key is ignored", "#Volume 11\n#Darkness 5\n", { .darkness = 5 } },
        { "only the first blank separates key and value; trailing blanks stay", "#MyTint My Tint\n#Glasses On  \n",
            { .tintName = "My Tint", .tintState = "On  " } },
        { "a blank that ends the line gives an empty value", "#MyTint Blue\n#MyTint \n", StartValues },
        { "a position with one number: left converts from an empty field", "#Window1Position 300\n",
            { .panelTop = 300 } },
        { "a key line without a blank is ignored", "#Darkness\n#Glasses On\n#Darkness", { .tintState = "On" } },
        { "a blank right after # gives an empty key, which matches nothing", "# 5\n#Darkness 6\n", { .darkness = 6 } },
        { "values outside their range load unchanged", "#ShortcutOption 7\n#Darkness 500\n#ShortcutOption 0\n",
            { .darkness = 500 } },
        { "negative panel coordinates", "#Window1Position -40,-1200\n", { .panelTop = -40, .panelLeft = -1200 } },
        { "text that holds no number reads as 0", "#Darkness dark\n#ShortcutOption 2x\n", { .hotKeyMode = 2 } },
        { "a colour with two fields: blue reads as 0", "#MyColor 10,20\n", { .myTintColor = Rgb(10, 20, 0) } },
        { "colour components outside 0..255 are clamped, fractions dropped", "#MyColor 300,-5,12.9\n",
            { .myTintColor = Rgb(255, 0, 12) } },
        { "CR LF line endings read like LF", "#MyTint Blue\r\n#Glasses On\r\n\r\n#Darkness 3\r\n",
            { .tintName = "Blue", .tintState = "On" } },
        { "no line ending after the last line", "#Darkness 12", { .darkness = 12 } },
    };
    for (const auto& c : cases) {
        // Without this call, one case's globals would carry into the next.
        SetUp();
        EXPECT_EQ(LoadFrom(c.content), c.expected) << c.what;
    }
}

TEST_F(SettingsFile, NoFileGivesTheDefaults)
{
    // The temporary home starts with no settings file, and this assertion checks that before the
    // load.
    ASSERT_FALSE(QFile::exists(home.settingsPath()));
    SettingsModule::LoadSettings();
    EXPECT_EQ(Loaded(), Defaults);
    // With no file the loader falls back to Defaults. ReadDirectives called with nullptr returns
    // false.
    EXPECT_FALSE(SettingsModule::ReadDirectives(nullptr));
}

TEST_F(SettingsFile, KeepsTheAcceptedLinesAfterTheEmptyStartSlot)
{
    // Slot 0 stays empty from InitializeValues. The comment line and the blank-less #Volume line
    // add nothing, so two directives follow the empty slot. Names are lowered, and the text keeps
    // everything after the first blank, here " My Tint " with a leading and a trailing blank.
    LoadFrom("'note\n#MyTint  My Tint \n#Volume\n#DarkNESS 3\n");
    const auto& directives = SettingsModule::Directives;
    ASSERT_EQ(directives.size(), 3u);
    EXPECT_EQ(directives[0], nullptr);
    EXPECT_EQ(directives[1]->name, "mytint");
    EXPECT_EQ(directives[1]->text, " My Tint ");
    EXPECT_EQ(directives[2]->name, "darkness");
    EXPECT_EQ(directives[2]->text, "3");
}

TEST_F(SettingsFile, WhatTheWriterSavesReadsBackTheSame)
{
    struct RoundTrip
    {
        const char* what;
        Values saved;
        Integer panelTop, panelLeft; // where the panel stands when it closes
        QByteArray file;
        Values loaded;
    };
    // The position line comes from LivePanelTop and LivePanelLeft, not from PanelTop and
    // PanelLeft. The 0x7f alpha byte is dropped, so 1,2,3 reads back as Rgb(1, 2, 3). Out-of-range
    // darkness 500 and hot key 7 are written and read back unchanged. INT_MIN and INT_MAX survive
    // StringVal and the double-to-integer conversion.
    const RoundTrip cases[] = {
        { "the panel's live position is saved, not the loaded one; the colour loses its alpha",
            { 70, 10, "My Tint", 500, "On", Rgb(1, 2, 3) | 0x7f000000u, 7 }, -20, 300,
            "#Window1Position -20,300\n#MyTint My Tint\n#Darkness 500\n#Glasses On\n#MyColor 1,2,3\n"
            "#ShortcutOption 7\n",
            { -20, 300, "My Tint", 500, "On", Rgb(1, 2, 3), 7 } },
        { "empty texts keep their line, with its trailing blank; extreme numbers survive",
            { 0, 0, "", INT_MIN, "", Rgb(255, 255, 255), INT_MAX }, INT_MAX, INT_MIN,
            "#Window1Position 2147483647,-2147483648\n#MyTint \n#Darkness -2147483648\n#Glasses \n"
            "#MyColor 255,255,255\n#ShortcutOption 2147483647\n",
            { INT_MAX, INT_MIN, "", INT_MIN, "", Rgb(255, 255, 255), INT_MAX } },
    };
    for (const auto& c : cases) {
        SetUp();
        Store(c.saved);
        livePanelTop = c.panelTop;
        livePanelLeft = c.panelLeft;
        SettingsModule::SaveSettings();
        EXPECT_EQ(home.readSettings(), c.file) << c.what;

        // The globals are cleared the way SetUp clears them, so every value read back must come
        // from the file just written.
        Store(StartValues);
        SettingsModule::InitializeValues();
        SettingsModule::LoadSettings();
        EXPECT_EQ(Loaded(), c.loaded) << c.what;
    }
}

TEST_F(SettingsFile, ASaveThatCannotCompleteKeepsThePreviousFile)
{
    const QByteArray previous = "#Window1Position 1,2\n#MyTint Pink\n#Darkness 9\n#Glasses On\n#MyColor 4,5,6\n"
                                "#ShortcutOption 2\n";
    struct Break
    {
        const char* what;
        std::function<void()> save;
    };
    const Break breaks[] = {
        { "the disk refuses the bytes",
            [] {
                // With this limit in place for the scope, the save cannot finish writing. It must
                // still return without throwing, since nothing catches an exception here.
                const FileSizeLimit limit(8);
                SettingsModule::SaveSettings();
            } },
        { "the panel cannot be read after the file was opened",
            [] {
                // LivePanelTop now throws when the writer asks for the position, and the exception
                // has to reach the caller.
                panelMissing = true;
                EXPECT_THROW(SettingsModule::SaveSettings(), platform::NilObjectException);
            } },
    };
    // Each break starts from a complete earlier file and different values in memory, so any write
    // that got through would show up as a changed file.
    for (const auto& b : breaks) {
        SetUp();
        home.writeSettings(previous);
        Store({ 0, 0, "Blue", 1, "Off", 0, 3 });
        b.save();
        EXPECT_EQ(home.readSettings(), previous) << b.what;
        EXPECT_EQ(QDir(home.preferencesFolder()).entryList(QDir::Files), QStringList { "orvane.txt" })
            << b.what << ": no half-written file is left behind";
    }
}

TEST_F(SettingsFile, AHostileFileNeverStopsTheProgramFromStarting)
{
    // everyByte holds the values 0..255 in order. The one-line variant leaves out only the line
    // feed, so the whole range lands inside a single directive's value.
    QByteArray everyByte;
    QByteArray oneLineOfEveryByte; // every byte but the line feed
    for (int b = 0; b < 256; ++b) {
        everyByte.append(char(b));
        if (b != '\n')
            oneLineOfEveryByte.append(char(b));
    }
    const QByteArray megabyte(1 << 20, 'x');
    struct Hostile
    {
        const char* what;
        QByteArray content;
        std::function<void(const Values&)> check;
    };
    // The main check is that LoadFrom does not throw; each check function asserts only what its
    // case can promise. In the first case the #Darkness line after the binary bytes is still read,
    // so NUL or invalid UTF-8 does not end the reading. In the second case the first line begins
    // with byte 0, which stops the reading at once.
    const Hostile files[] = {
        { "every byte value, NULs and invalid UTF-8 inside directives",
            "#MyTint " + oneLineOfEveryByte + "\n#Glasses \xff\xfe\x80 On\n#\xc3 \xc3\n#Darkness 4\n" + everyByte,
            [](const Values& v) { EXPECT_EQ(v.darkness, 4); } },
        { "binary from the first byte", everyByte + everyByte, [](const Values& v) { EXPECT_EQ(v, StartValues); } },
        { "numbers far beyond 32 bits saturate",
            "#Darkness 1e300\n#Window1Position 99999999999,-99999999999\n#ShortcutOption -1e300\n"
            "#MyColor 1e999,-1e999,99999999999\n",
            [](const Values& v) {
                // 1e300 and 99999999999 saturate to INT_MAX or INT_MIN. Colour components go
                // through that saturation and then the 0..255 clamp, so 1e999 gives 255, -1e999
                // gives 0, and 99999999999 gives 255.
                EXPECT_EQ(v.darkness, INT_MAX);
                EXPECT_EQ(v.panelTop, INT_MAX);
                EXPECT_EQ(v.panelLeft, INT_MIN);
                EXPECT_EQ(v.hotKeyMode, INT_MIN);
                EXPECT_EQ(v.myTintColor, Rgb(255, 0, 255));
            } },
        { "words that a C library would read as numbers", "#Darkness nan\n#ShortcutOption inf\n#Window1Position -inf\n",
            [](const Values&) {} },
        { "a 1 MB value", "#MyTint " + megabyte + "\n#Darkness 8\n",
            [&](const Values& v) {
                // The whole megabyte is kept as the tint name, and the line after it is still
                // read.
                EXPECT_EQ(v.tintName.size(), megabyte.size());
                EXPECT_EQ(v.darkness, 8);
            } },
        { "a 1 MB key line without a blank", "#" + megabyte + "\n#Darkness 8\n",
            [](const Values& v) { EXPECT_EQ(v.darkness, 8); } },
        { "a 1 MB line of blanks after the settings", "#Darkness 8\n" + QByteArray(1 << 20, ' '),
            [](const Values& v) { EXPECT_EQ(v.darkness, 8); } },
    };
    for (const auto& f : files) {
        SetUp();
        SCOPED_TRACE(f.what);
        // An exception ends the test at the failing case, and SCOPED_TRACE names that case.
        ASSERT_NO_THROW(LoadFrom(f.content));
        f.check(Loaded());
    }
}

// Only a regular file holds settings: anything else at its path counts as no file, and the start never waits on it. A
// FIFO would block the opening until some writer came; a device can be read forever.
TEST_F(SettingsFile, AnythingButARegularFileCountsAsNoFile)
{
    struct Case
    {
        const char* what;
        std::function<void(const QByteArray& path)> make;
        Values expected;
    };
    // A FIFO, a folder and a link to /dev/zero must all leave Defaults, as a missing file does.
    // Only a link whose target is a regular file is followed.
    const Case cases[] = {
        { "a FIFO", [](const QByteArray& path) { ASSERT_EQ(::mkfifo(path, 0600), 0); }, Defaults },
        { "a folder", [](const QByteArray& path) { ASSERT_EQ(::mkdir(path, 0700), 0); }, Defaults },
        { "a link to a device without end", [](const QByteArray& path) { ASSERT_EQ(::symlink("/dev/zero", path), 0); },
            Defaults },
        { "a link to a regular file is read",
            [this](const QByteArray& path) {
                // Writes a regular settings file, moves it aside to path.real, and puts a symlink
                // to it at the settings path.
                const QByteArray target = path + ".real";
                home.writeSettings("#Darkness 40\n");
                ASSERT_EQ(std::rename(path, target), 0);
                ASSERT_EQ(::symlink(target, path), 0);
            },
            { .darkness = 40 } },
    };
    const QByteArray path = QFile::encodeName(home.settingsPath());
    for (const auto& c : cases) {
        SetUp();
        SCOPED_TRACE(c.what);
        // Clears whatever the previous case made, because mkfifo, mkdir and symlink fail when the
        // name already exists. The result is not checked, so a path with nothing at it does no
        // harm.
        std::remove(path);
        c.make(path);
        // A start that hangs ends this test with SIGALRM instead of leaving it to the test runner's timeout.
        ::alarm(10);
        SettingsModule::LoadSettings();
        ::alarm(0);
        EXPECT_EQ(Loaded(), c.expected);
    }
}

} // namespace
