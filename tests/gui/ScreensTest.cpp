// One process per screen layout: Qt's offscreen platform reads its screens when the application is created.
// The test is registered once per layout, with the layout's name as its argument.
#include "platform/core/Screen.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

using namespace platform;

namespace {

struct Rect
{
    int left, top, width, height;
    bool operator==(const Rect&) const = default;
};

void PrintTo(const Rect& rect, std::ostream* out)
{
    *out << rect.left << ',' << rect.top << ' ' << rect.width << 'x' << rect.height;
}

struct QtScreen
{
    Rect geometry;
    bool primary;
};

struct Layout
{
    std::string name;
    std::vector<QtScreen> screens;
    int count;
    std::optional<Rect> screen0, screen1; // Left, Top, AvailableWidth, AvailableHeight
};

// The second screen is listed first and lies left of and above the main one, so that its coordinates come out
// negative once the main screen's corner is 0,0.
const std::array<Layout, 3> kLayouts { {
    { "one", { { { 0, 0, 1920, 1080 }, true } }, 1, Rect { 0, 0, 1920, 1080 }, std::nullopt },
    { "two", { { { 0, 0, 1280, 1024 }, false }, { { 1280, 300, 1920, 1080 }, true } }, 2, Rect { 0, 0, 1920, 1080 },
        Rect { -1280, -300, 1280, 1024 } },
    { "three",
        { { { 0, 0, 1920, 1080 }, true }, { { 1920, 0, 1280, 1024 }, false }, { { -1024, 0, 1024, 768 }, false } }, 3,
        Rect { 0, 0, 1920, 1080 }, std::nullopt },
} };

const Layout* g_layout = nullptr;

QByteArray ScreensFile(const Layout& layout)
{
    // The offscreen platform adds its screens sorted by name, and the first one added is the primary screen.
    QJsonArray screens;
    for (const auto& screen : layout.screens) {
        const QString name = (screen.primary ? "A main " : "B other ") + QString::number(screens.size());
        screens.append(QJsonObject { { "name", name }, { "x", screen.geometry.left }, { "y", screen.geometry.top },
            { "width", screen.geometry.width }, { "height", screen.geometry.height }, { "logicalDpi", 96 },
            { "logicalBaseDpi", 96 }, { "dpr", 1 } });
    }
    return QJsonDocument(QJsonObject { { "screens", screens } }).toJson();
}

std::optional<Rect> Seen(Integer index)
{
    const auto screen = getScreen(index);
    if (!screen)
        return std::nullopt;
    return Rect { screen->Left(), screen->Top(), screen->AvailableWidth(), screen->AvailableHeight() };
}

TEST(ScreensTest, MainScreenAtTheOriginAndASecondOnlyOfTwo)
{
    EXPECT_EQ(getScreenCount(), g_layout->count);
    EXPECT_EQ(Seen(0), g_layout->screen0);
    EXPECT_EQ(Seen(1), g_layout->screen1);
    EXPECT_EQ(Seen(2), std::nullopt);
    EXPECT_EQ(Seen(-1), std::nullopt);
}

} // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (const auto& layout : kLayouts) {
        if (argc == 2 && layout.name == argv[1])
            g_layout = &layout;
    }
    if (!g_layout) {
        std::fputs("usage: ScreensTest one|two|three\n", stderr);
        return 2;
    }
    const QTemporaryDir dir;
    const QString path = dir.filePath("screens.json");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(ScreensFile(*g_layout)) < 0)
        return 2;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + path.toUtf8());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
