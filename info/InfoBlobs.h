#pragma once

#include "ui/PropertyBlobBuilder.h"

#include <cstdint>
#include <limits>
#include <string_view>

// The orders in which the blobs of the about box and the version window are stored, written once: each window
// gives its design values, and these put them, with the values every such blob shares, in their stored order.
namespace InfoBlobs {

using namespace PropertyBlobBuilder;

// A fixed window with a close button, placed by the window system; the windows differ in size and title, and the
// update window in its frame (a dialog window) and its minimise button.
struct WindowDesign
{
    std::int32_t width, height;
    std::string_view title;
    std::int32_t frame = 0;
    bool minimizeButton = false;
};

// The 22 window entries.
constexpr auto WindowBlob(const WindowDesign& window)
{
    return Blob(Int("Placement", 0), Int("Width", window.width), Int("Height", window.height), Int("MinWidth", 64),
        Int("MinHeight", 64), Int("MaxWidth", 32000), Int("MaxHeight", 32000), Int("Frame", window.frame),
        Bool("Composite", false), Bool("HasBackColor", false), Color("BackColor", 0xFF, 0xFF, 0xFF),
        Str("Title", window.title), Bool("Visible", true), Bool("FullScreen", false), Bool("MenuBarVisible", true),
        Bool("CloseButton", true), Bool("Resizeable", false), Bool("LiveResize", false), Bool("MaximizeButton", false),
        Bool("MinimizeButton", window.minimizeButton), Bool("FullScreenButton", false), Int("MacProcID", 0));
}

// Where a control stands in the window, its place in the tab order, and whether it is anchored to the window's
// left and top edges (none is anchored to the right or the bottom).
struct Place
{
    const char* name;
    std::int32_t left, top, width, height;
    std::int32_t tabIndex;
    bool locked;
};

struct Font
{
    std::string_view family;
    bool bold;
};

constexpr Font kSystemBold { "System", true };

struct LabelDesign
{
    Place place;
    std::string_view text; // lines separated by "\r"
    std::int32_t textAlign; // 0 left, 1 centre, 2 right
    Font font;
    bool multiline = false;
};

struct ButtonDesign
{
    Place place;
    std::string_view caption;
    bool isDefault; // Return presses it
    bool isCancel; // Escape presses it
    Font font;
};

// The run every control blob here begins with: the name it is registered under, no control array, the geometry,
// the anchoring and the tab order.
constexpr auto Placed(const Place& place)
{
    return Blob(Str("Name", place.name), Int("Index", std::numeric_limits<std::int32_t>::min()),
        Int("Left", place.left), Int("Top", place.top), Int("Width", place.width), Int("Height", place.height),
        Bool("LockLeft", place.locked), Bool("LockTop", place.locked), Bool("LockRight", false),
        Bool("LockBottom", false), Int("TabPanelIndex", 0), Int("TabIndex", place.tabIndex));
}

// A label's 29 entries, without TabStop (the label keeps its default).
constexpr auto LabelBlob(const LabelDesign& label)
{
    return Join(Placed(label.place),
        Blob(Str("Text", label.text), Int("TextAlign", label.textAlign), Color("TextColor", 0, 0, 0),
            Bool("Multiline", label.multiline), Bool("Enabled", true), Bool("Visible", true), Bool("Selectable", false),
            Bool("Transparent", false), Str("HelpTag", ""), Bool("AutoDeactivate", true),
            Str("TextFont", label.font.family), Bool("Bold", label.font.bold), Bool("Italic", false),
            Bool("Underline", false), Str("DataSource", ""), Str("DataField", ""), Str("InitialParent", "")));
}

// A label's 30 entries: TabStop first, then the 29 above.
constexpr auto TabStopLabelBlob(const LabelDesign& label)
{
    return Join(Blob(Bool("TabStop", true)), LabelBlob(label));
}

// A push button's 26 entries.
constexpr auto ButtonBlob(const ButtonDesign& button)
{
    return Join(Placed(button.place),
        Blob(Bool("TabStop", true), Str("Caption", button.caption), Bool("Default", button.isDefault),
            Bool("Cancel", button.isCancel), Bool("Enabled", true), Bool("Visible", true), Str("HelpTag", ""),
            Bool("AutoDeactivate", true), Int("ButtonStyle", 0), Str("TextFont", button.font.family),
            Bool("Bold", button.font.bold), Bool("Italic", false), Bool("Underline", false), Str("InitialParent", "")));
}

} // namespace InfoBlobs
