// The blobs of the about box and the version window hold their entries in the orders they are stored in.
#include "info/AboutBoxBlobs.h"
#include "info/selfTestBlobs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/PropertyBlob.h"

#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <sstream>
#include <string>

using namespace platform;

namespace {

// Reads a blob as an object of the class would (its property types decide the widths) and keeps the entries'
// names, space-separated, in the order they come.
class EntryNames : public PropertyObject
{
public:
    // A null reader makes the entries be typed by WindowTypeOf instead.
    explicit EntryNames(std::shared_ptr<PropertyObject> reader)
        : m_reader(std::move(reader))
    { }
    std::optional<PropertyType> PropertyTypeOf(const String& name) const override
    {
        // Typing each name as a real Label or PushButton would reads its value at that class's
        // width, so the next entry's name starts where the reader expects it.
        return m_reader ? m_reader->PropertyTypeOf(name) : WindowTypeOf(name);
    }
    void SetProperty(const String& name, const PropertyValue&) override
    {
        // Values are ignored and names appended in arrival order, so a window blob beginning with
        // three entries gives "Placement Width Height".
        m_names += (m_names.empty() ? "" : " ") + name;
    }
    std::string Of(std::string_view blob)
    {
        // Cleared so one reader can be used for several blobs in turn.
        m_names.clear();
        RuntimeMassPropertySetter(*this, blob);
        return m_names;
    }

private:
    // A window's entries without a window (which would need a display): Title is text, BackColor a colour, the
    // sizes and codes integers, the rest switches.
    static std::optional<PropertyType> WindowTypeOf(const String& name)
    {
        // These eleven names are given types, and the key lookup is exact in case.
        static const std::map<String, PropertyType> kTypes = { { "Title", PropertyType::String },
            { "BackColor", PropertyType::Color }, { "Placement", PropertyType::Integer },
            { "Width", PropertyType::Integer }, { "Height", PropertyType::Integer },
            { "MinWidth", PropertyType::Integer }, { "MinHeight", PropertyType::Integer },
            { "MaxWidth", PropertyType::Integer }, { "MaxHeight", PropertyType::Integer },
            { "Frame", PropertyType::Integer }, { "MacProcID", PropertyType::Integer } };
        const auto found = kTypes.find(name);
        // Every name not in the table is read as a one-byte Boolean.
        return found == kTypes.end() ? PropertyType::Boolean : found->second;
    }

    // Shared so the same control can type the entries of several blobs.
    std::shared_ptr<PropertyObject> m_reader;
    std::string m_names;
};

// The expected names in stored order; the counts asserted in the test catch a missing word or two
// words run together across the joined literals.
const std::string kWindowOrder = "Placement Width Height MinWidth MinHeight MaxWidth MaxHeight Frame Composite "
                                 "HasBackColor BackColor Title Visible FullScreen MenuBarVisible CloseButton "
                                 "Resizeable LiveResize MaximizeButton MinimizeButton FullScreenButton MacProcID";
const std::string kLabelOrder = "Name Index Left Top Width Height LockLeft LockTop LockRight LockBottom "
                                "TabPanelIndex TabIndex Text TextAlign TextColor Multiline Enabled Visible Selectable "
                                "Transparent HelpTag AutoDeactivate TextFont Bold Italic Underline DataSource "
                                "DataField InitialParent";
const std::string kButtonOrder = "Name Index Left Top Width Height LockLeft LockTop LockRight LockBottom "
                                 "TabPanelIndex TabIndex TabStop Caption Default Cancel Enabled Visible HelpTag "
                                 "AutoDeactivate ButtonStyle TextFont Bold Italic Underline InitialParent";

// Counts whitespace-separated words, e.g. "Name Index Left" gives 3.
std::size_t Count(const std::string& names)
{
    std::istringstream words(names);
    std::size_t count = 0;
    for (std::string word; words >> word;)
        ++count;
    return count;
}

TEST(InfoBlobs, EachBlobHoldsItsEntriesInTheStoredOrder)
{
    // ASSERT stops the test here, so no blob is compared with an expected list of the wrong
    // length.
    ASSERT_EQ(Count(kWindowOrder), 22u);
    ASSERT_EQ(Count(kLabelOrder), 29u);
    ASSERT_EQ(Count(kButtonOrder), 26u);
    // The three readers are reused across blobs, which Of allows by clearing its names first.
    EntryNames window(nullptr);
    EntryNames label(std::make_shared<Label>());
    EntryNames button(std::make_shared<PushButton>());
    const struct
    {
        const char* blob;
        // A reference, so the rows use the readers made above instead of copies.
        EntryNames& reader;
        std::string_view bytes;
        std::string order;
    } blobs[] = {
        { "AboutBox", window, AboutBoxBlobs::kWindow, kWindowOrder },
        { "AboutBox.PushButton1", button, AboutBoxBlobs::kPushButton1, kButtonOrder },
        { "AboutBox.PushButton2", button, AboutBoxBlobs::kPushButton2, kButtonOrder },
        { "AboutBox.StaticText2", label, AboutBoxBlobs::kStaticText2, kLabelOrder },
        { "AboutBox.StaticText1", label, AboutBoxBlobs::kStaticText1, kLabelOrder },
        { "AboutBox.StaticText4", label, AboutBoxBlobs::kStaticText4, kLabelOrder },
        { "AboutBox.StaticText3", label, AboutBoxBlobs::kStaticText3, kLabelOrder },
        { "selfTest", window, selfTestBlobs::kWindow, kWindowOrder },
        { "selfTest.StaticText1", label, selfTestBlobs::kStaticText1, "TabStop " + kLabelOrder },
        { "selfTest.StaticText2", label, selfTestBlobs::kStaticText2, "TabStop " + kLabelOrder },
        { "selfTest.PushButton1", button, selfTestBlobs::kPushButton1, kButtonOrder },
    };
    // Each blob's names must equal its list exactly; the selfTest labels hold TabStop ahead of the
    // other label entries.
    for (const auto& b : blobs)
        EXPECT_EQ(b.reader.Of(b.bytes), b.order) << b.blob;
}

} // namespace
