/*
 * Builds the list of parts the registry serves, each a name with members that pair a declaration
 * string with an entry point. Most entry points are captureless lambdas that forward to the object
 * passed by reference, so a call on an overlay, hot key, context or events object reaches the
 * matching method. Free functions such as CGMakeRectMBS and OSTypeFromStringMBS are stored as
 * plain function pointers with no object parameter. A caller finds an entry through
 * PluginRegistry::Lookup and then takes the pointer back out with exactly the type given to Entry.
 */
#include "platform/plugin/HotKeys.h"
#include "platform/plugin/Overlay.h"
#include "platform/plugin/PluginRegistry.h"

namespace platform {

namespace {

// An entry point of exactly the given function type, as the caller will take it out of the std::any.
template<class Signature> PluginEntryPoint Entry(Signature* function)
{
    // A captureless lambda converts to a Signature* here, so the stored value has exactly that
    // pointer type. A retrieval from the std::any must name that same type; a different parameter
    // type, const or reference does not match.
    return PluginEntryPoint(function);
}

using I = Integer;

} // namespace

std::vector<PluginPart> PublishedPluginParts()
{
    // Load and Lookup compare these names and declarations as whole strings. Their spelling,
    // spaces and letter case are therefore part of the contract with callers. A part with an empty
    // member list can still be loaded.
    return {
        { "MacOSXCF:3",
            {
                { "OverlayWindowMBS.Create(left as integer, top as integer, width as integer, height as integer) as "
                  "integer",
                    Entry<I(OverlayWindowMBS&, I, I, I, I)>([](OverlayWindowMBS& o, I left, I top, I width, I height) {
                        // Create's integer result goes back to the caller unchanged.
                        return o.Create(left, top, width, height);
                    }) },
                { "OverlayWindowMBS.Show", Entry<void(OverlayWindowMBS&)>([](OverlayWindowMBS& o) { o.Show(); }) },
                { "OverlayWindowMBS.Hide", Entry<void(OverlayWindowMBS&)>([](OverlayWindowMBS& o) { o.Hide(); }) },
                { "OverlayWindowMBS.Width.Get",
                    Entry<I(OverlayWindowMBS&)>([](OverlayWindowMBS& o) { return o.Width(); }) },
                { "OverlayWindowMBS.Height.Get",
                    Entry<I(OverlayWindowMBS&)>([](OverlayWindowMBS& o) { return o.Height(); }) },
                { "OverlayWindowMBS.Context.Get",
                    Entry<std::shared_ptr<CGContextMBS>(OverlayWindowMBS&)>(
                        [](OverlayWindowMBS& o) { return o.Context(); }) },
            } },
        { "MacOSXCF:7",
            {
                { "CarbonHotKeyMBS.AddKey(keycode as integer, keymodifier as integer, hotkeysignature as integer, "
                  "hotkeyid as integer)",
                    Entry<void(CarbonHotKeyMBS&, I, I, I, I)>(
                        [](CarbonHotKeyMBS& h, I keycode, I modifier, I signature, I id) {
                            // AddKey reports nothing itself; its outcome is read afterwards
                            // through LastError.Get of the same part.
                            h.AddKey(keycode, modifier, signature, id);
                        }) },
                { "CarbonHotKeyMBS.LastError.Get",
                    Entry<I(CarbonHotKeyMBS&)>([](CarbonHotKeyMBS& h) { return h.LastError(); }) },
            } },
        { "MacOSXCF:16",
            {
                { "CarbonApplicationEventsMBS.Listen",
                    Entry<void(CarbonApplicationEventsMBS&)>([](CarbonApplicationEventsMBS& e) { e.Listen(); }) },
            } },
        { "MacOSXCG:3",
            {
                { "CGContextMBS.ClearRect(r as CGRectMBS)",
                    Entry<void(CGContextMBS&, const CGRectMBS&)>(
                        [](CGContextMBS& c, const CGRectMBS& r) { c.ClearRect(r); }) },
                { "CGContextMBS.SetRGBFillColor(red as double, green as double, blue as double, alpha as double)",
                    Entry<void(CGContextMBS&, double, double, double, double)>(
                        [](CGContextMBS& c, double red, double green, double blue, double alpha) {
                            // The four components are forwarded unchanged; the offscreen context
                            // clamps them itself before use.
                            c.SetRGBFillColor(red, green, blue, alpha);
                        }) },
                { "CGContextMBS.FillRect(r as CGRectMBS)",
                    Entry<void(CGContextMBS&, const CGRectMBS&)>(
                        [](CGContextMBS& c, const CGRectMBS& r) { c.FillRect(r); }) },
                { "CGContextMBS.Flush", Entry<void(CGContextMBS&)>([](CGContextMBS& c) { c.Flush(); }) },
            } },
        { "MacOSXCG:9",
            {
                { "CGMakeRectMBS(left as double, top as double, width as double, height as double) as CGRectMBS",
                    Entry<CGRectMBS(double, double, double, double)>(&CGMakeRectMBS) },
            } },
        { "Main:7",
            {
                { "OSTypeFromStringMBS(str as string) as integer", Entry<I(const String&)>(&OSTypeFromStringMBS) },
            } },
        // Loaded at start-up with the others; the program calls none of its members.
        { "Util:20", {} },
    };
}

} // namespace platform
