/*
 * Checks the file layer under the settings code. It covers where SpecialFolder::Preferences
 * resolves under HOME and XDG_CONFIG_HOME, how FolderItem::Child accepts only a direct entry name,
 * and how TextInputStream splits lines. It also checks that a file made with CreateTextFile
 * replaces the old one only when Close succeeds. SettingsFile looks up the preferences folder on
 * every call, so it follows whatever environment the test set last. Opens and creates that cannot
 * succeed are expected to give nullptr.
 */
#include "platform/core/Files.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempHome.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <vector>

using namespace platform;

namespace {

// Gives nullptr when Preferences finds no folder; otherwise the entry orvane.txt, which need not
// exist yet.
std::shared_ptr<FolderItem> SettingsFile()
{
    const auto folder = SpecialFolder::Preferences();
    return folder ? folder->Child("orvane.txt") : nullptr;
}

// EndOfFile is checked before each read, so an empty file yields no lines at all.
std::vector<String> ReadAll(TextInputStream& stream)
{
    std::vector<String> lines;
    while (!stream.EndOfFile())
        lines.push_back(stream.ReadLine());
    return lines;
}

TEST(TextFilesTest, PreferencesFollowTheXdgRules)
{
    const TempHome home;
    // The parent of the temporary preferences folder serves as HOME in the cases.
    const QString homeFolder = QFileInfo(home.preferencesFolder()).path();
    struct Case
    {
        const char* name;
        QByteArray xdgConfigHome; // empty: unset
        QByteArray home;
        QString expected; // empty: nil
    };
    // Only an absolute XDG_CONFIG_HOME counts; unset or relative values fall back to HOME/.config.
    // A missing folder is created, even several levels deep. Preferences gives nullptr when a
    // regular file blocks the path or when neither variable gives a base.
    const Case cases[] = {
        { "XDG_CONFIG_HOME", home.preferencesFolder().toUtf8(), homeFolder.toUtf8(), home.preferencesFolder() },
        { "unset: HOME/.config, made", "", homeFolder.toUtf8(), homeFolder + "/.config" },
        { "relative: ignored", "relative/config", homeFolder.toUtf8(), homeFolder + "/.config" },
        { "made where missing", (homeFolder + "/new/deep").toUtf8(), homeFolder.toUtf8(), homeFolder + "/new/deep" },
        { "blocked by a file", (home.settingsPath() + "/config").toUtf8(), homeFolder.toUtf8(), "" },
        { "no home at all", "", "", "" },
    };
    // This gives the blocked case a regular file at settingsPath, under which no config folder can
    // be made.
    home.writeSettings("#Darkness 85\n");
    for (const auto& c : cases) {
        if (c.xdgConfigHome.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", c.xdgConfigHome);
        // For the no-home case HOME is set to empty text rather than unset.
        qputenv("HOME", c.home);
        const auto folder = SpecialFolder::Preferences();
        if (c.expected.isEmpty()) {
            EXPECT_EQ(folder, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(folder, nullptr) << c.name;
        // The expected path is compared after QDir::cleanPath, so NativePath must return a cleaned
        // path.
        EXPECT_EQ(QString::fromStdString(folder->NativePath()), QDir::cleanPath(c.expected)) << c.name;
        EXPECT_TRUE(QDir(c.expected).exists()) << c.name;
    }
}

TEST(TextFilesTest, ChildIsOnlyAnEntryOfTheFolder)
{
    const FolderItem folder("/home/user/.config/");
    // The trailing slash of the folder path is not doubled in the child's path.
    EXPECT_EQ(folder.Child("orvane.txt")->NativePath(), "/home/user/.config/orvane.txt");
    // An empty name, a dot entry or any name holding a slash gives nullptr, so a child is always a
    // direct entry.
    for (const String name : { "", ".", "..", "../orvane.txt", "a/b" })
        EXPECT_EQ(folder.Child(name), nullptr) << name;
}

TEST(TextFilesTest, ReadsLinesWithoutTheirEndings)
{
    const TempHome home;
    const QByteArray longLine(4 * 1024 * 1024, 'x');
    struct Case
    {
        const char* name;
        QByteArray content;
        std::vector<String> lines;
    };
    // Lines come back without the LF and without one CR before it, and a leading UTF-8 byte order
    // mark is skipped. NUL and other binary bytes stay inside the line, and a 4 MB line is read
    // whole.
    const Case cases[] = {
        { "empty file", "", {} },
        { "LF", "#MyTint Gray\n#Darkness 85\n", { "#MyTint Gray", "#Darkness 85" } },
        { "CR LF", "#MyTint Gray\r\n#Darkness 85\r\n", { "#MyTint Gray", "#Darkness 85" } },
        { "no final line ending", "a\nb", { "a", "b" } },
        { "empty lines kept", "\n\na\n", { "", "", "a" } },
        { "only one CR dropped", "a\r\r\n", { "a\r" } },
        { "byte order mark", "\xEF\xBB\xBF#Glasses On\n", { "#Glasses On" } },
        { "binary bytes", QByteArray("#\0\xFF\xFE\n", 5), { String("#\0\xFF\xFE", 4) } },
        { "a very long line", longLine + "\nend", { longLine.toStdString(), "end" } },
    };
    for (const auto& c : cases) {
        home.writeSettings(c.content);
        const auto stream = SettingsFile()->OpenAsTextFile();
        ASSERT_NE(stream, nullptr) << c.name;
        EXPECT_EQ(ReadAll(*stream), c.lines) << c.name;
        // After Close the stream reports end of file, and ReadLine returns empty text.
        stream->Close();
        EXPECT_TRUE(stream->EndOfFile()) << c.name;
        EXPECT_EQ(stream->ReadLine(), "") << c.name;
    }
}

TEST(TextFilesTest, NoStreamOnAMissingFileOrAFolder)
{
    const TempHome home;
    // With no file, opening gives nullptr. Once a folder takes that name, opening and creating
    // both give nullptr.
    EXPECT_EQ(SettingsFile()->OpenAsTextFile(), nullptr);
    QDir(home.preferencesFolder()).mkdir("orvane.txt");
    EXPECT_EQ(SettingsFile()->OpenAsTextFile(), nullptr);
    EXPECT_EQ(SettingsFile()->CreateTextFile(), nullptr);
}

TEST(TextFilesTest, ACompleteSaveReplacesTheFile)
{
    const TempHome home;
    home.writeSettings("#Darkness 85\n#Glasses On\n#MyTint Gray\n");
    const auto stream = SettingsFile()->CreateTextFile();
    ASSERT_NE(stream, nullptr);
    stream->WriteLine("#MyTint My Tint");
    stream->WriteLine("");
    stream->WriteLine("#Darkness 100");
    // Close returns true once the new content has replaced the file.
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(home.readSettings(), "#MyTint My Tint\n\n#Darkness 100\n");
    // A second Close still returns true, and only orvane.txt is left in the folder.
    EXPECT_TRUE(stream->Close());
    EXPECT_EQ(QDir(home.preferencesFolder()).entryList(QDir::Files), QStringList { "orvane.txt" });
}

TEST(TextFilesTest, ASaveThatDoesNotCompleteKeepsThePreviousFile)
{
    const TempHome home;
    const QByteArray previous = "#Window1Position 70,10\n#MyTint Gray\n#Darkness 85\n";
    struct Case
    {
        const char* name;
        void (*save)(const std::shared_ptr<FolderItem>& file);
    };
    // Dropping the stream without Close, or closing after writing past the size limit, must both
    // leave the previous bytes and no extra file.
    const Case cases[] = {
        { "stream dropped without Close",
            [](const std::shared_ptr<FolderItem>& file) {
                const auto stream = file->CreateTextFile();
                ASSERT_NE(stream, nullptr);
                stream->WriteLine("#Darkness 0");
            } },
        { "the disk fills up",
            [](const std::shared_ptr<FolderItem>& file) {
                const auto stream = file->CreateTextFile();
                ASSERT_NE(stream, nullptr);
                // The limit takes effect after CreateTextFile, so it is the writing that fails.
                // The 64 KB line runs past the limit, and Close returns false.
                const FileSizeLimit limit(4096);
                stream->WriteLine("#Darkness 0");
                stream->WriteLine(String(64 * 1024, 'x'));
                EXPECT_FALSE(stream->Close());
            } },
    };
    for (const auto& c : cases) {
        home.writeSettings(previous);
        c.save(SettingsFile());
        EXPECT_EQ(home.readSettings(), previous) << c.name;
        EXPECT_EQ(QDir(home.preferencesFolder()).entryList(QDir::Files), QStringList { "orvane.txt" }) << c.name;
    }
}

TEST(TextFilesTest, NoStreamWhereNoFileCanBeMade)
{
    const TempHome home;
    home.writeSettings("#Darkness 85\n");
    // The parent is a regular file: this fails for root too.
    const FolderItem blocked(home.settingsPath().toStdString() + "/orvane.txt");
    // Both calls give nullptr, and the regular file in the way keeps its content.
    EXPECT_EQ(blocked.CreateTextFile(), nullptr);
    EXPECT_EQ(blocked.OpenAsTextFile(), nullptr);
    EXPECT_EQ(home.readSettings(), "#Darkness 85\n");
}

} // namespace
