#include "settings/SettingsModule.h"

#include "platform/core/Application.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Runtime.h"
#include "settings/LivePanelPosition.h"

using platform::Integer;
using platform::String;

namespace SettingsModule {
namespace {

const String FileName = "orvane.txt";

// A number as the file holds it: the text's leading number, saturated into an Integer, so an edited file with a
// fraction, an overlong number or no number at all still loads.
Integer ToInteger(const String& text)
{
    return platform::RuntimeCvtReal64ToSInt32(platform::StringVal(text));
}

Integer Field(const String& text, Integer n)
{
    return ToInteger(platform::StringNthField(text, ",", n));
}

String Decimal(Integer value)
{
    return platform::IntegerToText(value, "");
}

String Component(platform::Color color, int shift)
{
    return Decimal(static_cast<Integer>((color >> shift) & 255));
}

// One line of the file: the key the reader matches (ignoring case), the prefix the writer puts before the value,
// how the value is taken in, and how it is written out. The writer writes the rows in this order.
struct Key
{
    const char* key;
    const char* prefix;
    void (*read)(const String& text);
    String (*write)();
};

constexpr Key Keys[] = {
    { "Window1Position", "#Window1Position ",
        [](const String& text) {
            PanelTop = Field(text, 1);
            PanelLeft = Field(text, 2);
        },
        [] { return Decimal(LivePanelTop()) + "," + Decimal(LivePanelLeft()); } },
    { "MyTint", "#MyTint ", [](const String& text) { TintName = text; }, [] { return TintName; } },
    { "Darkness", "#Darkness ", [](const String& text) { Darkness = ToInteger(text); },
        [] { return Decimal(Darkness); } },
    { "Glasses", "#Glasses ", [](const String& text) { TintState = text; }, [] { return TintState; } },
    { "MyColor", "#MyColor ",
        [](const String& text) {
            MyTintColor = platform::RuntimeRGBA(Field(text, 1), Field(text, 2), Field(text, 3), 0);
        },
        [] { return Component(MyTintColor, 16) + "," + Component(MyTintColor, 8) + "," + Component(MyTintColor, 0); } },
    { "ShortCutOption", "#ShortcutOption ", [](const String& text) { HotKeyMode = ToInteger(text); },
        [] { return Decimal(HotKeyMode); } },
};

void SetDefaults()
{
    PanelTop = 70;
    PanelLeft = 10;
    TintName = "Gray";
    Darkness = 85;
    TintState = "Off";
    MyTintColor = platform::RuntimeRGBA(125, 125, 93, 0);
    HotKeyMode = 1;
}

void Apply(const directiveClass& directive)
{
    for (const auto& key : Keys) {
        if (platform::RuntimeStringCompare(directive.name, key.key) == 0) {
            key.read(directive.text);
            return;
        }
    }
}

std::shared_ptr<platform::FolderItem> SettingsFile()
{
    const auto preferences = platform::SpecialFolder::Preferences();
    if (!preferences)
        platform::RaiseNilObjectException();
    return preferences->Child(FileName);
}

} // namespace

void InitializeValues()
{
    Directives = platform::CreateArray<directiveClass>(0);
}

bool ReadDirectives(const std::shared_ptr<platform::FolderItem>& file)
{
    if (!file)
        return false;
    const auto stream = file->OpenAsTextFile();
    if (!stream)
        return false;
    while (!stream->EndOfFile()) {
        const String line = stream->ReadLine();
        const String first = platform::StringDBCSMid3(line, 1, 1);
        const bool directive = platform::RuntimeStringCompare(first, "#") == 0;
        const bool comment = platform::RuntimeStringCompare(first, "'") == 0;
        // Anything else, an empty line included, ends the reading: what stands below it is not settings.
        if (!directive && !comment)
            break;
        if (comment)
            continue;
        const Integer blank = platform::StringInStr(0, line, " ");
        if (blank == 0)
            continue;
        const auto accepted = platform::RuntimeNewObject<directiveClass>();
        Directives.push_back(accepted);
        accepted->name = platform::StringLCase(platform::StringDBCSMid3(line, 2, blank - 2));
        accepted->text = platform::StringDBCSMid2(line, blank + 1);
    }
    stream->Close();
    return true;
}

void LoadSettings()
{
    if (!ReadDirectives(SettingsFile())) {
        SetDefaults();
        return;
    }
    // Slot 0 is the empty start slot; file order, so a repeated key's later line wins.
    for (std::size_t i = 1; i < Directives.size(); ++i) {
        if (Directives[i])
            Apply(*Directives[i]);
    }
}

void SaveSettings()
{
    const auto file = SettingsFile();
    if (!file)
        return;
    const auto stream = file->CreateTextFile();
    if (!stream)
        return;
    for (const auto& key : Keys)
        stream->WriteLine(key.prefix + key.write());
    // A save that cannot complete keeps the previous file; nothing is reported, as the program is quitting.
    stream->Close();
}

} // namespace SettingsModule
