/*
 * Checks the plugin registry that hands out entry points by declaration text. A PluginRegistry
 * built from PublishedPluginParts loads parts by exact name, and Lookup then returns a
 * PluginEntryPoint, a std::any holding a function pointer. The tests check that each member
 * appears only after its own part is loaded and that its stored type is the exact one the caller
 * casts to. They also cover the Runtime* free functions that start-up calls and the packing done
 * by OSTypeFromStringMBS.
 */
#include "platform/plugin/PluginParts.h"

#include "platform/plugin/HotKeys.h"
#include "platform/plugin/Overlay.h"
#include "platform/plugin/PluginRegistry.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;

namespace {

using I = Integer;

// A member the program calls: its part, its declaration text, and whether the entry point has the function type
// the caller takes it out as.
struct PublishedMember
{
    // Part name passed to Load, matched exactly.
    const char* part;
    // Full declaration text used as the Lookup key; a change in case or spacing misses, as
    // UnknownPartsAndDeclarationsAreRefused shows.
    const char* declaration;
    // Built by Is<>, so the check holds only if the stored pointer has exactly the caller's
    // signature.
    std::function<bool(const PluginEntryPoint&)> hasCallerType;
};

template<class Signature> std::function<bool(const PluginEntryPoint&)> Is()
{
    // The pointer form of any_cast returns null on a type mismatch instead of throwing, and it
    // needs an exact match, so I(const OverlayWindowMBS&) would fail where I(OverlayWindowMBS&)
    // was stored.
    return [](const PluginEntryPoint& entry) { return std::any_cast<Signature*>(&entry) != nullptr; };
}

// Each row names a member the program looks up, the part that must publish it, and the exact type
// it is cast to.
const PublishedMember Members[] = {
    { "MacOSXCF:3",
        "OverlayWindowMBS.Create(left as integer, top as integer, width as integer, height as integer) as integer",
        Is<I(OverlayWindowMBS&, I, I, I, I)>() },
    { "MacOSXCF:3", "OverlayWindowMBS.Show", Is<void(OverlayWindowMBS&)>() },
    { "MacOSXCF:3", "OverlayWindowMBS.Hide", Is<void(OverlayWindowMBS&)>() },
    { "MacOSXCF:3", "OverlayWindowMBS.Width.Get", Is<I(OverlayWindowMBS&)>() },
    { "MacOSXCF:3", "OverlayWindowMBS.Height.Get", Is<I(OverlayWindowMBS&)>() },
    { "MacOSXCF:3", "OverlayWindowMBS.Context.Get", Is<std::shared_ptr<CGContextMBS>(OverlayWindowMBS&)>() },
    { "MacOSXCG:3", "CGContextMBS.ClearRect(r as CGRectMBS)", Is<void(CGContextMBS&, const CGRectMBS&)>() },
    { "MacOSXCG:3", "CGContextMBS.SetRGBFillColor(red as double, green as double, blue as double, alpha as double)",
        Is<void(CGContextMBS&, double, double, double, double)>() },
    { "MacOSXCG:3", "CGContextMBS.FillRect(r as CGRectMBS)", Is<void(CGContextMBS&, const CGRectMBS&)>() },
    { "MacOSXCG:3", "CGContextMBS.Flush", Is<void(CGContextMBS&)>() },
    { "MacOSXCG:9", "CGMakeRectMBS(left as double, top as double, width as double, height as double) as CGRectMBS",
        Is<CGRectMBS(double, double, double, double)>() },
    { "MacOSXCF:7",
        "CarbonHotKeyMBS.AddKey(keycode as integer, keymodifier as integer, hotkeysignature as integer, hotkeyid as "
        "integer)",
        Is<void(CarbonHotKeyMBS&, I, I, I, I)>() },
    { "MacOSXCF:7", "CarbonHotKeyMBS.LastError.Get", Is<I(CarbonHotKeyMBS&)>() },
    { "MacOSXCF:16", "CarbonApplicationEventsMBS.Listen", Is<void(CarbonApplicationEventsMBS&)>() },
    { "Main:7", "OSTypeFromStringMBS(str as string) as integer", Is<I(const String&)>() },
};

// The parts start-up loads, in its order.
const char* const StartupParts[]
    = { "MacOSXCF:3", "MacOSXCF:7", "MacOSXCF:16", "MacOSXCG:3", "MacOSXCG:9", "Main:7", "Util:20" };

} // namespace

TEST(PluginParts, EveryMemberIsFoundOnlyOnceItsPartIsLoadedWithTheCallersType)
{
    // A fresh registry for each member, so loads from earlier rows cannot make a lookup succeed.
    for (const PublishedMember& member : Members) {
        SCOPED_TRACE(member.declaration);
        PluginRegistry registry(PublishedPluginParts());
        EXPECT_FALSE(registry.Lookup(member.declaration).has_value());
        // Another part publishes nothing of this member.
        for (const char* part : StartupParts) {
            // Loads every other start-up part, Util:20 included, to show that none of them
            // publishes this member.
            if (std::string_view(part) != member.part) {
                ASSERT_TRUE(registry.Load(part));
            }
        }
        // Still absent after all the other parts load, so only the member's own part provides it.
        EXPECT_FALSE(registry.Lookup(member.declaration).has_value());

        ASSERT_TRUE(registry.Load(member.part));
        const PluginEntryPoint entry = registry.Lookup(member.declaration);
        // On failure, prints the type that was actually stored so a signature mismatch is visible.
        EXPECT_TRUE(member.hasCallerType(entry)) << entry.type().name();
    }
}

TEST(PluginParts, UnknownPartsAndDeclarationsAreRefused)
{
    PluginRegistry registry(PublishedPluginParts());
    // Part names must match exactly: an unpublished index, different case, the empty string and a
    // name without its index are all refused.
    for (const char* name : { "MacOSXCF:4", "macosxcf:3", "", "MacOSXCF" })
        EXPECT_FALSE(registry.Load(name)) << name;
    for (const char* part : StartupParts)
        ASSERT_TRUE(registry.Load(part));
    // Declaration matching is exact: wrong case, a trailing space, a member nobody publishes and
    // the empty string all miss, even with every start-up part loaded.
    for (const char* declaration : { "OverlayWindowMBS.show", "OverlayWindowMBS.Show ", "OverlayWindowMBS.Close", "" })
        EXPECT_FALSE(registry.Lookup(declaration).has_value()) << declaration;
}

TEST(PluginParts, StartUpCallsReachTheServices)
{
    // The free functions that start-up calls, loading the same parts as StartupParts.
    for (const char* part : StartupParts)
        ASSERT_TRUE(RuntimeLoadPlugin(part));
    EXPECT_FALSE(RuntimeLoadPlugin("MacOSXCF:99"));
    // Gives a table of the requested size; a negative count gives an empty one.
    EXPECT_EQ(RuntimeAllocatePluginEntrypointsTable(15).size(), 15u);
    EXPECT_TRUE(RuntimeAllocatePluginEntrypointsTable(-1).empty());

    // The by-value any_cast throws bad_any_cast if the stored type differs, which fails the test.
    const auto makeRect = std::any_cast<CGRectMBS (*)(double, double, double, double)>(RuntimeLookupPluginEntrypoint(
        "CGMakeRectMBS(left as double, top as double, width as double, height as double) as CGRectMBS"));
    // Checks that the arguments land in left, top, width, height order.
    const CGRectMBS rect = makeRect(1, 2, 3, 4);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.top, 2);
    EXPECT_EQ(rect.width, 3);
    EXPECT_EQ(rect.height, 4);

    const auto create = std::any_cast<I (*)(OverlayWindowMBS&, I, I, I, I)>(RuntimeLookupPluginEntrypoint(
        "OverlayWindowMBS.Create(left as integer, top as integer, width as integer, height as integer) as integer"));
    const auto height
        = std::any_cast<I (*)(OverlayWindowMBS&)>(RuntimeLookupPluginEntrypoint("OverlayWindowMBS.Height.Get"));
    OverlayWindowMBS overlay;
    // Called through the looked-up pointer, Create still returns 0 on success and stores the size,
    // so Height reads 20.
    EXPECT_EQ(create(overlay, 0, 0, 30, 20), 0);
    EXPECT_EQ(height(overlay), 20);
}

TEST(OSTypeFromStringMBS, TheFirstCharacterGoesInTheHighestByte)
{
    const struct
    {
        const char* text;
        // Compared as unsigned so a code with the top byte set, such as 0xfffefdfc, compares as a
        // plain value.
        uint32_t code;
    } cases[] = {
        { "MBSG", 0x4D425347 },
        { "abcd", 0x61626364 },
        { "MBSGX", 0x4D425347 }, // only four characters count
        { "MB", 0x4D420000 },
        { "", 0 },
        { "\xff\xfe\xfd\xfc", 0xfffefdfc },
    };
    // The first character goes in the highest byte. Shorter text leaves the low bytes zero ("MB"
    // gives 0x4D420000), characters after the fourth are ignored, the empty string gives 0, and
    // bytes are taken unsigned, so 0xff stays 0xff.
    for (const auto& c : cases)
        EXPECT_EQ(static_cast<uint32_t>(OSTypeFromStringMBS(c.text)), c.code) << c.text;
}
