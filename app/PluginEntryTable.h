#pragma once

#include "platform/plugin/HotKeys.h"
#include "platform/plugin/Overlay.h"
#include "platform/plugin/PluginParts.h"

#include <memory>

// Every plug-in member the program calls has one slot, filled at start-up by looking the member up by its
// declaration text; every call goes through its slot.
namespace PluginEntries {

enum Slot : int
{
    OverlayWindowMBS_Create,
    OverlayWindowMBS_Show,
    OverlayWindowMBS_Hide,
    OverlayWindowMBS_Width,
    OverlayWindowMBS_Height,
    OverlayWindowMBS_Context,
    CGMakeRectMBS,
    CGContextMBS_ClearRect,
    CGContextMBS_SetRGBFillColor,
    CGContextMBS_FillRect,
    CGContextMBS_Flush,
    CarbonHotKeyMBS_AddKey,
    CarbonHotKeyMBS_LastError,
    OSTypeFromStringMBS,
    CarbonApplicationEventsMBS_Listen,
    SlotCount
};

// The declaration text of each slot's member, in slot order.
extern const char* const Declarations[SlotCount];

inline platform::PluginEntrypointsTable PluginEntryTable;

} // namespace PluginEntries

// The plug-in members as the program calls them, each through its slot. A slot left empty (its part did not load)
// raises RuntimeException at the call.
namespace Plugin {
platform::Integer Create(platform::OverlayWindowMBS& overlay, platform::Integer left, platform::Integer top,
    platform::Integer width, platform::Integer height);
void Show(platform::OverlayWindowMBS& overlay);
void Hide(platform::OverlayWindowMBS& overlay);
platform::Integer Width(platform::OverlayWindowMBS& overlay);
platform::Integer Height(platform::OverlayWindowMBS& overlay);
std::shared_ptr<platform::CGContextMBS> Context(platform::OverlayWindowMBS& overlay);
platform::CGRectMBS CGMakeRectMBS(double left, double top, double width, double height);
void ClearRect(platform::CGContextMBS& context, const platform::CGRectMBS& rect);
void SetRGBFillColor(platform::CGContextMBS& context, double red, double green, double blue, double alpha);
void FillRect(platform::CGContextMBS& context, const platform::CGRectMBS& rect);
void Flush(platform::CGContextMBS& context);
void AddKey(platform::CarbonHotKeyMBS& hotKeys, platform::Integer keycode, platform::Integer keymodifier,
    platform::Integer hotkeysignature, platform::Integer hotkeyid);
platform::Integer LastError(platform::CarbonHotKeyMBS& hotKeys);
platform::Integer OSTypeFromStringMBS(const platform::String& text);
void Listen(platform::CarbonApplicationEventsMBS& events);
} // namespace Plugin
