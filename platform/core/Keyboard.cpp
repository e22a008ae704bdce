#include "platform/core/Keyboard.h"

#include <QGuiApplication>
#include <array>
#include <utility>

namespace platform {

namespace {

// The macOS virtual key codes the program asks about, and the modifier each stands for here.
constexpr std::array<std::pair<Integer, Qt::KeyboardModifier>, 3> kModifierKeys { {
    { 0x38, Qt::ShiftModifier },
    { 0x3A, Qt::AltModifier },
    { 0x37, Qt::ControlModifier },
} };

} // namespace

bool _Keyboard::AsyncKeyDown(Integer keyCode) const
{
    if (!qGuiApp)
        return false;
    for (const auto& [code, modifier] : kModifierKeys) {
        if (code == keyCode)
            return QGuiApplication::queryKeyboardModifiers().testFlag(modifier);
    }
    return false;
}

std::shared_ptr<_Keyboard> getKeyboardObject()
{
    static const auto keyboard = std::make_shared<_Keyboard>();
    return keyboard;
}

} // namespace platform
