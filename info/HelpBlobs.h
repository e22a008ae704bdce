#pragma once

#include "info/HelpText.h"
#include "ui/PropertyBlobBuilder.h"

#include <cstdint>
#include <limits>

// The design-time properties of the help window and its two controls, as the constant blobs the window is built
// from, each with its entries in the order it is stored in.
namespace HelpBlobs {

using namespace PropertyBlobBuilder;

// 350 x 316 with a close button alone: it cannot be resized, minimised or zoomed.
constexpr auto kWindow = Freeze([] {
    return Blob(Int("Placement", 0), Int("Width", 350), Int("Height", 316), Int("MinWidth", 64), Int("MinHeight", 64),
        Int("MaxWidth", 32000), Int("MaxHeight", 32000), Int("Frame", 0), Bool("Composite", false),
        Bool("HasBackColor", false), Color("BackColor", 0xFF, 0xFF, 0xFF), Str("Title", "Orvane Help"),
        Bool("Visible", true), Bool("FullScreen", false), Bool("MenuBarVisible", true), Bool("CloseButton", true),
        Bool("Resizeable", false), Bool("LiveResize", false), Bool("MaximizeButton", false),
        Bool("MinimizeButton", false), Bool("FullScreenButton", false), Int("MacProcID", 0));
});

constexpr const char* kEditField1Name = "EditField1";
constexpr const char* kPushButton1Name = "PushButton1";

// No control of the window belongs to a control array.
constexpr std::int32_t kNoIndex = std::numeric_limits<std::int32_t>::min();

// The help text: read-only, multi-line, with a border and a vertical scroll bar, 20 pixels in from the window's
// sides, 19 from its top and 20 from its bottom.
constexpr auto kEditField1 = Freeze([] {
    return Blob(Str("InitialParent", ""), Str("DataField", ""), Str("DataSource", ""),
        Bool("AutomaticallyCheckSpelling", true), Int("Alignment", 0), Bool("AcceptTabs", false), Int("LimitText", 0),
        Bool("ReadOnly", true), Str("Mask", ""), Str("Text", HelpText::kText), Bool("Underline", false),
        Bool("Italic", false), Bool("Bold", false), Str("TextFont", "System"), Bool("HideSelection", true),
        Bool("AutoDeactivate", true), Str("HelpTag", ""), Bool("Visible", true), Str("Format", ""),
        Bool("Enabled", true), Color("BackColor", 0xFF, 0xFF, 0xFF), Color("TextColor", 0, 0, 0),
        Bool("UseFocusRing", true), Bool("Styled", false), Bool("ScrollbarVertical", true),
        Bool("ScrollbarHorizontal", false), Bool("Multiline", true), Bool("Border", true), Bool("TabStop", true),
        Int("TabIndex", 0), Int("TabPanelIndex", 0), Bool("LockBottom", false), Bool("LockRight", false),
        Bool("LockTop", false), Bool("LockLeft", false), Int("Height", 277), Int("Width", 310), Int("Top", 19),
        Int("Left", 20), Int("Index", kNoIndex), Str("Name", kEditField1Name));
});

// A 20 x 20 button without a caption at left 372: wholly right of the 350-pixel-wide window, out of the mouse's
// reach. Its Action reports the text's selection.
constexpr auto kPushButton1 = Freeze([] {
    return Blob(Str("InitialParent", ""), Bool("Underline", false), Bool("Italic", false), Bool("Bold", false),
        Str("TextFont", "System"), Int("ButtonStyle", 0), Bool("AutoDeactivate", true), Str("HelpTag", ""),
        Bool("Visible", true), Bool("Enabled", true), Bool("Cancel", false), Bool("Default", false), Str("Caption", ""),
        Bool("TabStop", true), Int("TabIndex", 1), Int("TabPanelIndex", 0), Bool("LockBottom", true),
        Bool("LockRight", true), Bool("LockTop", true), Bool("LockLeft", true), Int("Height", 20), Int("Width", 20),
        Int("Top", 296), Int("Left", 372), Int("Index", kNoIndex), Str("Name", kPushButton1Name));
});

} // namespace HelpBlobs
