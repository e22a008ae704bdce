#pragma once

#include "ui/PropertyBlobBuilder.h"

#include <cstdint>
#include <limits>

// The design-time properties of the control panel and its eight controls, as the constant blobs the window is
// built from. Each control blob lists its entries in the order it is stored in.
namespace Window1Blobs {

using namespace PropertyBlobBuilder;

constexpr auto kWindow = Freeze([] {
    return Blob(Int("Placement", 0), Int("Width", 300), Int("Height", 115), Int("MinWidth", 64), Int("MinHeight", 64),
        Int("MaxWidth", 32000), Int("MaxHeight", 32000), Int("Frame", 0), Bool("Composite", false),
        Bool("HasBackColor", false), Color("BackColor", 0xFF, 0xFF, 0xFF), Str("Title", "Orvane"),
        Bool("Visible", true), Bool("FullScreen", false), Bool("MenuBarVisible", true), Bool("CloseButton", true),
        Bool("Resizeable", false), Bool("LiveResize", true), Bool("MaximizeButton", false),
        Bool("MinimizeButton", true), Bool("FullScreenButton", false), Int("MacProcID", 0));
});

// Where a control stands, in the window's coordinates, and its place in the tab order.
struct Design
{
    const char* name;
    std::int32_t left, top, width, height;
    std::int32_t tabIndex;
};

constexpr Design kTintColorDesign { "TintColor", 20, 46, 97, 20, 0 };
constexpr Design kDarknessSliderDesign { "DarknessSlider", 135, 83, 145, 16, 1 };
constexpr Design kCheckbox1Design { "Checkbox1", 245, 19, 28, 20, 2 };
constexpr Design kSampleDesign { "Sample", 88, 77, 22, 22, 6 };

struct LabelDesign
{
    Design design;
    const char* text;
    std::int32_t textAlign; // 1 for the titles above the popup and the slider, 0 for the labels beside controls
};

constexpr LabelDesign kStaticText1Design { { "StaticText1", 20, 18, 97, 20, 3 }, "Tint Color", 1 };
constexpr LabelDesign kStaticText2Design { { "StaticText2", 135, 55, 145, 20, 4 }, "Tint Darkness", 1 };
constexpr LabelDesign kStaticText3Design { { "StaticText3", 27, 77, 57, 20, 5 }, "My Tint", 0 };
constexpr LabelDesign kStaticText4Design { { "StaticText4", 162, 18, 78, 20, 6 }, "Orvane On", 0 };

// Values every control of the panel shares.
constexpr Entry kInitialParent = Str("InitialParent", "");
constexpr Entry kHelpTag = Str("HelpTag", "");
constexpr Entry kAutoDeactivate = Bool("AutoDeactivate", true);
constexpr Entry kVisible = Bool("Visible", true);
constexpr Entry kEnabled = Bool("Enabled", true);
constexpr Entry kTabStop = Bool("TabStop", true);
constexpr Entry kTabPanelIndex = Int("TabPanelIndex", 0);
// ... and those the controls that show text share.
constexpr Entry kDataField = Str("DataField", "");
constexpr Entry kDataSource = Str("DataSource", "");
constexpr Entry kUnderline = Bool("Underline", false);
constexpr Entry kItalic = Bool("Italic", false);
constexpr Entry kTextFont = Str("TextFont", "System");

constexpr Entry TabIndex(const Design& design)
{
    return Int("TabIndex", design.tabIndex);
}

// The run of entries every control blob of the panel carries in the same order: the anchoring, the geometry, the
// index (none: no control of the panel belongs to a control array) and the name it is registered under.
constexpr auto Placed(const Design& design)
{
    return Blob(Bool("LockBottom", false), Bool("LockRight", false), Bool("LockTop", false), Bool("LockLeft", false),
        Int("Height", design.height), Int("Width", design.width), Int("Top", design.top), Int("Left", design.left),
        Int("Index", std::numeric_limits<std::int32_t>::min()), Str("Name", design.name));
}

constexpr auto kTintColor = Freeze([] {
    return Join(Blob(kInitialParent, kDataField, kDataSource, kUnderline, kItalic, Bool("Bold", false), kTextFont,
                    kAutoDeactivate, kHelpTag, kVisible, Int("ListIndex", 0), Str("InitialValue", ""), kEnabled,
                    kTabStop, TabIndex(kTintColorDesign), kTabPanelIndex),
        Placed(kTintColorDesign));
});

constexpr auto kDarknessSlider = Freeze([] {
    return Join(Blob(kInitialParent, Int("TickStyle", 0), Bool("LiveScroll", true), Int("PageStep", 10),
                    Int("LineStep", 1), Int("Maximum", 230), Int("Value", 0), Int("Minimum", 30), kAutoDeactivate,
                    kHelpTag, kVisible, kEnabled, kTabStop, TabIndex(kDarknessSliderDesign), kTabPanelIndex),
        Placed(kDarknessSliderDesign));
});

constexpr auto kCheckbox1 = Freeze([] {
    return Join(Blob(kInitialParent, kDataField, kDataSource, Bool("Value", false), Int("State", 0), kUnderline,
                    kItalic, Bool("Bold", true), kTextFont, kAutoDeactivate, kHelpTag, kVisible, kEnabled,
                    Str("Caption", ""), kTabStop, TabIndex(kCheckbox1Design), kTabPanelIndex),
        Placed(kCheckbox1Design));
});

constexpr auto LabelBlob(const LabelDesign& label)
{
    return Join(Blob(kInitialParent, kDataField, kDataSource, kUnderline, kItalic, Bool("Bold", true), kTextFont,
                    kAutoDeactivate, kHelpTag, Bool("Transparent", false), Bool("Selectable", false), kVisible,
                    kEnabled, Bool("Multiline", false), Color("TextColor", 0, 0, 0), Int("TextAlign", label.textAlign),
                    Str("Text", label.text), TabIndex(label.design), kTabPanelIndex),
        Placed(label.design), Blob(kTabStop));
}

constexpr auto kStaticText1 = Freeze([] { return LabelBlob(kStaticText1Design); });
constexpr auto kStaticText2 = Freeze([] { return LabelBlob(kStaticText2Design); });
constexpr auto kStaticText3 = Freeze([] { return LabelBlob(kStaticText3Design); });
constexpr auto kStaticText4 = Freeze([] { return LabelBlob(kStaticText4Design); });

constexpr auto kSample = Freeze([] {
    return Join(Blob(kInitialParent, Color("BottomRightColor", 0, 0, 0), Color("TopLeftColor", 0, 0, 0),
                    Int("BorderWidth", 1), Color("FillColor", 0xFF, 0xFF, 0xFF), kEnabled, kAutoDeactivate, kHelpTag,
                    kVisible, kTabPanelIndex, TabIndex(kSampleDesign)),
        Placed(kSampleDesign), Blob(kTabStop));
});

} // namespace Window1Blobs
