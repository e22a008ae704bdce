#include "tint/TintModule.h"

#include "app/PluginEntryTable.h"
#include "panel/Window1.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Runtime.h"
#include "settings/SettingsModule.h"

#include <array>

namespace {

// The popup's rows and the colour each one draws. "My Tint" is read when the drawing happens, so a custom colour
// chosen meanwhile is the one drawn.
struct Tint
{
    const char* name;
    platform::Color (*color)();
};

constexpr std::array<Tint, 5> kTints { {
    { "Gray", [] { return platform::RuntimeRGBA(127, 127, 127, 0); } },
    { "Blue", [] { return platform::RuntimeRGBA(0, 0, 127, 0); } },
    { "Yellow", [] { return platform::RuntimeRGBA(127, 127, 0, 0); } },
    { "Pink", [] { return platform::RuntimeRGBA(127, 0, 0, 0); } },
    { "My Tint", [] { return SettingsModule::MyTintColor; } },
} };

// The popup is asked again for each name: nothing about it is remembered, not even within one drawing. A text
// that is none of the names keeps the colour of the previous drawing.
void ChooseTintColor()
{
    for (const auto& tint : kTints) {
        const auto text = Window1::ImplicitInstance()->TintColor()->Text();
        if (platform::RuntimeStringCompare(text, tint.name) == 0) {
            TintModule::CurrentTintColor = tint.color();
            return;
        }
    }
}

double Component(platform::Color color, int shift)
{
    return static_cast<double>((color >> shift) & 255) / 255.0;
}

// Clears the whole overlay, then fills it once: the overlay holds exactly one layer of tint, so a lighter
// darkness lightens the screen again and drawing twice looks like drawing once.
void DrawTint(const std::shared_ptr<platform::OverlayWindowMBS>& overlayValue)
{
    if (!overlayValue)
        platform::RaiseNilObjectException();
    auto& overlay = *overlayValue;
    const auto width = static_cast<double>(Plugin::Width(overlay));
    const auto height = static_cast<double>(Plugin::Height(overlay));
    const auto rect = Plugin::CGMakeRectMBS(0.0, 0.0, width, height);
    const auto context = Plugin::Context(overlay);
    ChooseTintColor();
    // An overlay whose creation failed has nothing to draw on.
    if (!context)
        return;
    Plugin::ClearRect(*context, rect);
    const auto color = TintModule::CurrentTintColor;
    Plugin::SetRGBFillColor(*context, Component(color, 16), Component(color, 8), Component(color, 0),
        static_cast<double>(SettingsModule::Darkness) / 255.0);
    Plugin::FillRect(*context, rect);
    Plugin::Flush(*context);
}

} // namespace

void TintModule::ApplyTintMain()
{
    DrawTint(OverlayMain);
}

void TintModule::ApplyTintSecond()
{
    DrawTint(OverlaySecond);
}
