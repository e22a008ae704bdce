#include "app/PluginEntryTable.h"
#include "panel/Window1.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Keyboard.h"
#include "platform/core/Runtime.h"
#include "settings/SettingsModule.h"
#include "tint/TintModule.h"

#include <array>

// What the panel's controls do: switch the tint on and off, change its colour and darkness, and choose the custom
// colour. The values they change are saved when the panel closes.

namespace {

// The popup's rows, in the order shown; a row's index is its place here.
constexpr std::array<const char*, 5> kTintRows { "Gray", "Blue", "Yellow", "Pink", "My Tint" };

// macOS virtual key code of Shift.
constexpr platform::Integer kShiftKey = 0x38;

// A nil object in use raises NilObjectException, as everywhere in the framework.
template<class T> T& Existing(const std::shared_ptr<T>& object)
{
    if (!object)
        platform::RaiseNilObjectException();
    return *object;
}

// Every Show is followed at once by a drawing. The second overlay exists only with exactly two screens.
void ShowAndTint()
{
    Plugin::Show(Existing(TintModule::OverlayMain));
    TintModule::ApplyTintMain();
    if (TintModule::OverlaySecond) {
        Plugin::Show(*TintModule::OverlaySecond);
        TintModule::ApplyTintSecond();
    }
}

void HideTint()
{
    Plugin::Hide(Existing(TintModule::OverlayMain));
    if (TintModule::OverlaySecond)
        Plugin::Hide(*TintModule::OverlaySecond);
}

} // namespace

void Window1::TintColor_Open(platform::PopupMenu& /*sender*/)
{
    for (const char* row : kTintRows)
        TintColor()->AddRow(row);
    // A saved name that matches no row leaves the popup without a selection.
    for (std::size_t index = 0; index < kTintRows.size(); ++index) {
        if (platform::RuntimeStringCompare(SettingsModule::TintName, kTintRows[index]) == 0) {
            TintColor()->SetListIndex(static_cast<platform::Integer>(index));
            return;
        }
    }
}

void Window1::TintColor_Change(platform::PopupMenu& /*sender*/)
{
    SettingsModule::TintName = TintColor()->Text();
    if (Checkbox1()->Value())
        ShowAndTint();
}

void Window1::DarknessSlider_ValueChanged(platform::Slider& sender)
{
    SettingsModule::Darkness = sender.Value();
    if (Checkbox1()->Value())
        ShowAndTint();
}

void Window1::DarknessSlider_Open(platform::Slider& /*sender*/)
{
    DarknessSlider()->SetValue(SettingsModule::Darkness);
}

void Window1::Checkbox1_Action(platform::CheckBox& /*sender*/)
{
    if (Checkbox1()->Value()) {
        SettingsModule::TintState = "On";
        ShowAndTint();
    } else {
        SettingsModule::TintState = "Off";
        HideTint();
    }
}

void Window1::Checkbox1_Open(platform::CheckBox& /*sender*/)
{
    if (platform::RuntimeStringCompare(SettingsModule::TintState, "On") != 0)
        return;
    // Checking the box runs Checkbox1_Action, which already shows and tints; drawing once more changes nothing
    // on the screen, as every drawing clears before it fills.
    Checkbox1()->SetValue(true);
    ShowAndTint();
}

bool Window1::Sample_MouseDown(platform::Rectangle& /*sender*/, platform::Integer /*x*/, platform::Integer /*y*/)
{
    // Claiming the click is what brings the release to Sample_MouseUp.
    return true;
}

void Window1::Sample_Open(platform::Rectangle& /*sender*/)
{
    Sample()->SetFillColor(SettingsModule::MyTintColor);
}

// The tint on the screen is not redrawn: a new custom colour shows at the next drawing.
void Window1::Sample_MouseUp(platform::Rectangle& /*sender*/, platform::Integer /*x*/, platform::Integer /*y*/)
{
    // Shift is asked about at the release, not at the press.
    if (Existing(platform::getKeyboardObject()).AsyncKeyDown(kShiftKey))
        SettingsModule::MyTintColor = platform::RuntimeRGBA(125, 125, 93, 0);
    else
        platform::selectColor(SettingsModule::MyTintColor, "Select a Color");
    Sample()->SetFillColor(SettingsModule::MyTintColor);
}
