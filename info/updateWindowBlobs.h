#pragma once

#include "info/InfoBlobs.h"

#include <cstdint>
#include <limits>

// The design of the update window: the window, its three visual controls and its socket, in creation order, and
// the blobs it is built from.
namespace updateWindowBlobs {

using namespace InfoBlobs;

constexpr LabelDesign kStaticText1Design { { "StaticText1", 20, 19, 266, 20, 0, true }, "Checking for update...", 0,
    { "Arial", false } };
// Set by code before the blob, which then sets the font's family.
constexpr float kStaticText1TextSize = 12.0f;
constexpr Place kProgressBar1Place { "ProgressBar1", 20, 46, 260, 12, 1, true };
constexpr const char* kHpName = "hp";
// Both the default and the cancel button: Return and Escape press it. No control has tab index 2.
constexpr ButtonDesign kPushButton1Design { { "PushButton1", 208, 80, 72, 20, 3, true }, "Cancel", true, true,
    { "System", false } };

constexpr std::int32_t kDialogFrame = 1;
constexpr auto kWindow = Freeze([] { return WindowBlob({ 300, 120, "Update", kDialogFrame, true }); });
constexpr auto kStaticText1 = Freeze([] { return TabStopLabelBlob(kStaticText1Design); });
// The bar's 20 entries, in their own order: the tab entries first, the anchoring and the name's run between.
constexpr auto kProgressBar1 = Freeze([] {
    constexpr const Place& place = kProgressBar1Place;
    return Blob(Bool("TabStop", true), Int("TabIndex", place.tabIndex), Str("Name", place.name),
        Int("Index", std::numeric_limits<std::int32_t>::min()), Int("Left", place.left), Int("Top", place.top),
        Int("Width", place.width), Int("Height", place.height), Bool("LockLeft", place.locked),
        Bool("LockTop", place.locked), Bool("LockRight", false), Bool("LockBottom", false), Int("TabPanelIndex", 0),
        Bool("Visible", true), Str("HelpTag", ""), Bool("AutoDeactivate", true), Bool("Enabled", true), Int("Value", 0),
        Int("Maximum", 100), Str("InitialParent", ""));
});
// No server, port or proxy: the URL given to Get decides where the request goes.
constexpr auto kHp = Freeze([] {
    return Blob(
        Str("Address", ""), Str("httpProxyAddress", ""), Int("httpProxyPort", 0), Int("Port", 0), Bool("yield", false));
});
constexpr auto kPushButton1 = Freeze([] { return ButtonBlob(kPushButton1Design); });

} // namespace updateWindowBlobs
