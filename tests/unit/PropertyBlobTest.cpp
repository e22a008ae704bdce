/*
 * Tests the blob that RuntimeMassPropertySetter reads: entries of a name, one blank and a value
 * whose width comes from the type the target object gives that name. A Recorder types names from a
 * fixed map and keeps what is set, in order. PropertyBlobBuilder is checked to write those same
 * bytes, and the control classes to type every stored name so stored blobs stay readable.
 */
#include "platform/ui/PropertyBlob.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/Controls.h"
#include "ui/PropertyBlobBuilder.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Each int becomes one byte, so callers pass values from 0 to 255.
std::string Bytes(std::initializer_list<int> bytes)
{
    std::string out;
    for (const int b : bytes)
        out.push_back(static_cast<char>(b));
    return out;
}

// The name and its value are separated by exactly one blank, the layout every entry has.
std::string Entry(const std::string& name, const std::string& value)
{
    return name + ' ' + value;
}

// Most significant byte first: 300 gives 00 00 01 2C, the bytes the Integer cases spell out by
// hand.
std::string BigEndian(std::uint32_t value)
{
    return Bytes({ int(value >> 24), int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF) });
}

// An object with a fixed set of typed properties that records what a blob sets, in order.
class Recorder : public PropertyObject
{
public:
    explicit Recorder(std::map<std::string, PropertyType> types)
        : m_types(std::move(types))
    { }

    std::optional<PropertyType> PropertyTypeOf(const String& name) const override
    {
        const auto found = m_types.find(name);
        // A name missing from the map gives nullopt, which the reader refuses with an error naming
        // the entry.
        return found == m_types.end() ? std::nullopt : std::optional(found->second);
    }
    // Public so the tests compare the whole sequence of names and values at once.
    void SetProperty(const String& name, const PropertyValue& value) override { set.emplace_back(name, value); }

    std::vector<std::pair<std::string, PropertyValue>> set;

private:
    std::map<std::string, PropertyType> m_types;
};

const std::map<std::string, PropertyType> kTypes = {
    { "Width", PropertyType::Integer },
    { "Index", PropertyType::Integer },
    { "Top", PropertyType::Integer },
    { "Value", PropertyType::Boolean },
    { "Maximum", PropertyType::Integer },
    { "BackColor", PropertyType::Color },
    { "Caption", PropertyType::String },
    { "Text", PropertyType::String },
};

// Repeats one paragraph until the text reaches 2000 bytes, more than a one-byte count could give,
// with carriage returns and a two-byte UTF-8 character, so the String count must be in bytes.
std::string HelpLikeText()
{
    std::string text;
    while (text.size() < 2000)
        text += "Introduction:\rA line of help text, with \xC3\xA9 and more.\r\r";
    return text;
}

TEST(PropertyBlobReader, ReadsEachTypeAtItsWidth)
{
    const std::string help = HelpLikeText();
    struct Case
    {
        const char* what;
        std::string blob;
        std::vector<std::pair<std::string, PropertyValue>> expected;
    };
    // Integers are four signed big-endian bytes, so 80 00 00 00 is the most negative value and FF
    // FF FF F0 is -16. A Boolean takes one byte, a Color three bytes read as 0x123456, and a
    // String a four-byte byte count followed by that many bytes, none when the count is 0.
    const Case cases[] = {
        { "Integer big-endian", Entry("Width", Bytes({ 0, 0, 0x01, 0x2C })), { { "Width", Integer(300) } } },
        { "most negative Integer", Entry("Index", Bytes({ 0x80, 0, 0, 0 })),
            { { "Index", Integer(-2147483647 - 1) } } },
        { "negative Integer", Entry("Top", Bytes({ 0xFF, 0xFF, 0xFF, 0xF0 })), { { "Top", Integer(-16) } } },
        { "Boolean is one byte", Entry("Value", Bytes({ 1 })) + Entry("Maximum", Bytes({ 0, 0, 0, 0 })),
            { { "Value", true }, { "Maximum", Integer(0) } } },
        { "Color is red, green, blue", Entry("BackColor", Bytes({ 0x12, 0x34, 0x56 })),
            { { "BackColor", Color(0x123456) } } },
        { "empty String, next entry at once", Entry("Caption", BigEndian(0)) + Entry("Width", Bytes({ 0, 0, 0, 7 })),
            { { "Caption", String() }, { "Width", Integer(7) } } },
        { "long String with carriage returns counts bytes",
            Entry("Text", BigEndian(static_cast<std::uint32_t>(help.size())) + help) + Entry("Value", Bytes({ 0 })),
            { { "Text", help }, { "Value", false } } },
        { "empty blob", "", {} },
    };
    // A fresh Recorder per case keeps one case's entries out of the next.
    for (const auto& c : cases) {
        Recorder recorder(kTypes);
        RuntimeMassPropertySetter(recorder, c.blob);
        EXPECT_EQ(recorder.set, c.expected) << c.what;
    }
}

TEST(PropertyBlobReader, RefusesABlobThatEndsEarlyOrNamesAnUnknownPropertyAndSaysWhich)
{
    struct Case
    {
        const char* what;
        std::string blob;
        std::string named;
    };
    // Each blob must throw a RuntimeException whose message quotes the entry at fault, including a
    // count far beyond the end; for "Top1" the quoted name is "Top".
    const Case cases[] = {
        { "ends inside a name", Entry("Width", BigEndian(1)) + "Capt", "Capt" },
        { "ends before the value", "Width ", "Width" },
        { "ends inside an Integer", Entry("Width", Bytes({ 0, 0, 1 })), "Width" },
        { "ends inside a String's count", Entry("Caption", Bytes({ 0, 0 })), "Caption" },
        { "String count beyond the end", Entry("Caption", BigEndian(10) + "abc"), "Caption" },
        { "String count near 4 GiB", Entry("Caption", BigEndian(0xFFFFFFFFu) + "abc"), "Caption" },
        { "unknown property", Entry("Width", BigEndian(1)) + Entry("Colour", Bytes({ 1, 2, 3 })), "Colour" },
        { "name not followed by a blank", Entry("Width", BigEndian(1)) + "Top1" + BigEndian(1), "Top" },
    };
    for (const auto& c : cases) {
        Recorder recorder(kTypes);
        try {
            RuntimeMassPropertySetter(recorder, c.blob);
            // Reached only when the blob was accepted without throwing.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const RuntimeException& e) {
            // The name must appear between double quotes in the message, not merely somewhere in
            // it.
            EXPECT_NE(std::string(e.what()).find('"' + c.named + '"'), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(PropertyBlobBuilder, WritesTheBytesTheReaderReads)
{
    // The blob is built in a constant expression, so its bytes are fixed at compile time.
    constexpr auto blob = PropertyBlobBuilder::Freeze([] {
        using namespace PropertyBlobBuilder;
        return Blob(Int("Width", 300), Int("Index", -2147483647 - 1), Bool("Value", true),
            PropertyBlobBuilder::Color("BackColor", 0xFF, 0x00, 0x80), Str("Caption", ""), Str("Text", "a\rb"));
    });
    // Built with the helpers the reader tests use, so builder and reader are held to one byte
    // layout: 00 00 01 2C for 300 and FF 00 80 for the colour.
    const std::string expected = Entry("Width", Bytes({ 0, 0, 1, 0x2C })) + Entry("Index", Bytes({ 0x80, 0, 0, 0 }))
        + Entry("Value", Bytes({ 1 })) + Entry("BackColor", Bytes({ 0xFF, 0, 0x80 })) + Entry("Caption", BigEndian(0))
        + Entry("Text", BigEndian(3) + "a\rb");
    EXPECT_EQ(std::string(blob.view()), expected);
}

// Every property name the stored blobs use, spelled as stored, with the type that decides its width: a name
// missing here, or of the wrong type, would make a stored blob unreadable.
std::vector<std::pair<std::string, PropertyType>> Parse(const std::string& list)
{
    // Each word is a type letter, a colon and the name, so "I:Width" gives Width as an Integer; a
    // letter missing from this table throws from at().
    static const std::map<char, PropertyType> kCodes = { { 'B', PropertyType::Boolean }, { 'I', PropertyType::Integer },
        { 'C', PropertyType::Color }, { 'S', PropertyType::String } };
    std::vector<std::pair<std::string, PropertyType>> out;
    std::istringstream words(list);
    std::string word;
    while (words >> word)
        out.emplace_back(word.substr(2), kCodes.at(word[0]));
    return out;
}

TEST(PropertyBlobTypes, EveryStoredNameOfTheEightControlClassesHasItsType)
{
    // Each shared list ends with a blank so the joined lists keep their words apart.
    const std::string common = "S:Name I:Index I:Left I:Top I:Width I:Height B:LockLeft B:LockTop B:LockRight "
                               "B:LockBottom I:TabPanelIndex I:TabIndex B:TabStop B:Enabled B:Visible S:HelpTag "
                               "B:AutoDeactivate S:InitialParent ";
    const std::string font = "S:TextFont B:Bold B:Italic B:Underline ";
    const std::string data = "S:DataSource S:DataField ";
    struct Case
    {
        const char* className;
        std::shared_ptr<Control> control;
        std::string names;
    };
    const Case cases[] = {
        { "Label", std::make_shared<Label>(),
            common + font + data + "S:Text I:TextAlign C:TextColor B:Multiline B:Selectable B:Transparent" },
        { "PushButton", std::make_shared<PushButton>(), common + font + "S:Caption B:Default B:Cancel I:ButtonStyle" },
        { "CheckBox", std::make_shared<CheckBox>(), common + font + data + "S:Caption B:Value I:State" },
        { "PopupMenu", std::make_shared<PopupMenu>(), common + font + data + "I:ListIndex S:InitialValue" },
        { "Slider", std::make_shared<Slider>(),
            common + "I:Minimum I:Maximum I:Value I:LineStep I:PageStep B:LiveScroll I:TickStyle" },
        { "ProgressBar", std::make_shared<ProgressBar>(), common + "I:Value I:Maximum" },
        { "Rectangle", std::make_shared<Rectangle>(),
            common + "C:FillColor I:BorderWidth C:TopLeftColor C:BottomRightColor" },
        { "TextArea", std::make_shared<TextArea>(),
            common + font + data
                + "S:Text I:Alignment B:AcceptTabs I:LimitText B:ReadOnly S:Mask S:Format "
                  "B:AutomaticallyCheckSpelling B:HideSelection C:BackColor C:TextColor B:UseFocusRing B:Styled "
                  "B:ScrollbarVertical B:ScrollbarHorizontal B:Multiline B:Border" },
    };
    for (const auto& c : cases) {
        // Every listed name must come back with exactly its type, not merely some type.
        for (const auto& [name, type] : Parse(c.names))
            EXPECT_EQ(c.control->PropertyTypeOf(name), std::optional(type)) << c.className << "." << name;
        // Names of other classes are not this one's.
        for (const char* foreign : { "Title", "MacProcID" })
            EXPECT_EQ(c.control->PropertyTypeOf(foreign), std::nullopt) << c.className << "." << foreign;
    }
    // Names are matched without regard to case.
    EXPECT_EQ(TextArea().PropertyTypeOf("scrollbarvertical"), std::optional(PropertyType::Boolean));
    EXPECT_EQ(Label().PropertyTypeOf("MULTILINE"), std::optional(PropertyType::Boolean));
}

TEST(PropertyBlobTypes, AClassRefusesAStoredNameOfAnotherClassBeforeSettingAnything)
{
    Slider slider; // no widget: nothing may be set before the name is refused
    const std::string blob = Entry("Caption", BigEndian(0));
    // Slider has no Caption, so the call must throw a message naming it.
    try {
        RuntimeMassPropertySetter(slider, blob);
        ADD_FAILURE() << "accepted";
    } catch (const RuntimeException& e) {
        // The name is looked for in double quotes, as the reader quotes it.
        EXPECT_NE(std::string(e.what()).find("\"Caption\""), std::string::npos) << e.what();
    }
}

} // namespace
