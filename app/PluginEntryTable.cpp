/*
 * Gives each plug-in slot its declaration text and routes every Plugin wrapper through one checked
 * dispatcher. At start-up LoadPluginEntryPoints looks up each Declarations text and stores the
 * result in PluginEntryTable at the same index. EntryTypes names the function pointer type that
 * each index must hold. Call picks that type at compile time from the slot, takes the pointer out
 * of the table and invokes it, and each wrapper only forwards its arguments. Slot, Declarations
 * and EntryTypes are three lists that must agree entry by entry.
 */
#include "app/PluginEntryTable.h"

#include "platform/core/Exceptions.h"

#include <any>
#include <cstddef>
#include <tuple>
#include <utility>

using platform::CarbonApplicationEventsMBS;
using platform::CarbonHotKeyMBS;
using platform::CGContextMBS;
using platform::CGRectMBS;
using platform::Integer;
using platform::OverlayWindowMBS;
using platform::String;

namespace PluginEntries {

// The text at each index is the lookup key for the slot of the same index, and it is the name
// given in the exception when that slot is empty.
const char* const Declarations[SlotCount] = {
    "OverlayWindowMBS.Create(left as integer, top as integer, width as integer, height as integer) as integer",
    "OverlayWindowMBS.Show",
    "OverlayWindowMBS.Hide",
    "OverlayWindowMBS.Width.Get",
    "OverlayWindowMBS.Height.Get",
    "OverlayWindowMBS.Context.Get",
    "CGMakeRectMBS(left as double, top as double, width as double, height as double) as CGRectMBS",
    "CGContextMBS.ClearRect(r as CGRectMBS)",
    "CGContextMBS.SetRGBFillColor(red as double, green as double, blue as double, alpha as double)",
    "CGContextMBS.FillRect(r as CGRectMBS)",
    "CGContextMBS.Flush",
    "CarbonHotKeyMBS.AddKey(keycode as integer, keymodifier as integer, hotkeysignature as integer, hotkeyid as "
    "integer)",
    "CarbonHotKeyMBS.LastError.Get",
    "OSTypeFromStringMBS(str as string) as integer",
    "CarbonApplicationEventsMBS.Listen",
};

namespace {

// The function type that each slot's member is published with, in slot order.
using EntryTypes
    = std::tuple<Integer (*)(OverlayWindowMBS&, Integer, Integer, Integer, Integer), // OverlayWindowMBS.Create
        void (*)(OverlayWindowMBS&), // OverlayWindowMBS.Show
        void (*)(OverlayWindowMBS&), // OverlayWindowMBS.Hide
        Integer (*)(OverlayWindowMBS&), // OverlayWindowMBS.Width.Get
        Integer (*)(OverlayWindowMBS&), // OverlayWindowMBS.Height.Get
        std::shared_ptr<CGContextMBS> (*)(OverlayWindowMBS&), // OverlayWindowMBS.Context.Get
        CGRectMBS (*)(double, double, double, double), // CGMakeRectMBS
        void (*)(CGContextMBS&, const CGRectMBS&), // CGContextMBS.ClearRect
        void (*)(CGContextMBS&, double, double, double, double), // CGContextMBS.SetRGBFillColor
        void (*)(CGContextMBS&, const CGRectMBS&), // CGContextMBS.FillRect
        void (*)(CGContextMBS&), // CGContextMBS.Flush
        void (*)(CarbonHotKeyMBS&, Integer, Integer, Integer, Integer), // CarbonHotKeyMBS.AddKey
        Integer (*)(CarbonHotKeyMBS&), // CarbonHotKeyMBS.LastError.Get
        Integer (*)(const String&), // OSTypeFromStringMBS
        void (*)(CarbonApplicationEventsMBS&)>; // CarbonApplicationEventsMBS.Listen
// Only the counts are checked here; keeping the same order across Slot, Declarations and
// EntryTypes is left to hand.
static_assert(std::tuple_size_v<EntryTypes> == SlotCount);

// Calls the member in the slot. A slot that was never filled (its part did not load, or the table was never
// allocated) or holds a member of another type raises at the call, naming the member, instead of jumping nowhere.
template<Slot S, class... Args> decltype(auto) Call(Args&&... args)
{
    using Entry = std::tuple_element_t<S, EntryTypes>;
    const auto slot = static_cast<std::size_t>(S);
    // With a table of, say, 10 entries, slot 14 gives nullptr instead of reading past the end. The
    // pointer form of std::any_cast also gives nullptr when the entry is empty or holds a
    // different function type.
    const Entry* entry = slot < PluginEntryTable.size() ? std::any_cast<Entry>(&PluginEntryTable[slot]) : nullptr;
    // The second test catches a slot that holds the right type but a null function pointer.
    if (!entry || !*entry)
        throw platform::RuntimeException(String("plug-in entry point not loaded: ") + Declarations[S]);
    // decltype(auto) lets the void members return nothing and the others return their exact type,
    // such as the shared context pointer.
    return (*entry)(std::forward<Args>(args)...);
}

} // namespace
} // namespace PluginEntries

using namespace PluginEntries;

// The plug-in's status code is passed on unchanged; App::CreateWindow reports any nonzero value to
// the user.
Integer Plugin::Create(OverlayWindowMBS& overlay, Integer left, Integer top, Integer width, Integer height)
{
    return Call<OverlayWindowMBS_Create>(overlay, left, top, width, height);
}

void Plugin::Show(OverlayWindowMBS& overlay)
{
    Call<OverlayWindowMBS_Show>(overlay);
}

void Plugin::Hide(OverlayWindowMBS& overlay)
{
    Call<OverlayWindowMBS_Hide>(overlay);
}

Integer Plugin::Width(OverlayWindowMBS& overlay)
{
    return Call<OverlayWindowMBS_Width>(overlay);
}

Integer Plugin::Height(OverlayWindowMBS& overlay)
{
    return Call<OverlayWindowMBS_Height>(overlay);
}

std::shared_ptr<CGContextMBS> Plugin::Context(OverlayWindowMBS& overlay)
{
    return Call<OverlayWindowMBS_Context>(overlay);
}

CGRectMBS Plugin::CGMakeRectMBS(double left, double top, double width, double height)
{
    // The name is qualified because inside Plugin the bare name finds this wrapper function first,
    // not the slot; the same holds for OSTypeFromStringMBS below.
    return Call<PluginEntries::CGMakeRectMBS>(left, top, width, height);
}

void Plugin::ClearRect(CGContextMBS& context, const CGRectMBS& rect)
{
    Call<CGContextMBS_ClearRect>(context, rect);
}

void Plugin::SetRGBFillColor(CGContextMBS& context, double red, double green, double blue, double alpha)
{
    Call<CGContextMBS_SetRGBFillColor>(context, red, green, blue, alpha);
}

void Plugin::FillRect(CGContextMBS& context, const CGRectMBS& rect)
{
    Call<CGContextMBS_FillRect>(context, rect);
}

void Plugin::Flush(CGContextMBS& context)
{
    Call<CGContextMBS_Flush>(context);
}

void Plugin::AddKey(
    CarbonHotKeyMBS& hotKeys, Integer keycode, Integer keymodifier, Integer hotkeysignature, Integer hotkeyid)
{
    Call<CarbonHotKeyMBS_AddKey>(hotKeys, keycode, keymodifier, hotkeysignature, hotkeyid);
}

Integer Plugin::LastError(CarbonHotKeyMBS& hotKeys)
{
    return Call<CarbonHotKeyMBS_LastError>(hotKeys);
}

Integer Plugin::OSTypeFromStringMBS(const String& text)
{
    return Call<PluginEntries::OSTypeFromStringMBS>(text);
}

void Plugin::Listen(CarbonApplicationEventsMBS& events)
{
    Call<CarbonApplicationEventsMBS_Listen>(events);
}
