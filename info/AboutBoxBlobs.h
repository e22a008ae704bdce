#pragma once

#include "info/InfoBlobs.h"

// The design of the about box: the window and its six controls, in creation order, and the blobs it is built from.
namespace AboutBoxBlobs {

using namespace InfoBlobs;

constexpr Font kArialBold { "Arial", true };

constexpr ButtonDesign kPushButton1Design { { "PushButton1", 72, 211, 120, 22, 0, false }, "Email Author", false, false,
    kSystemBold };
constexpr ButtonDesign kPushButton2Design { { "PushButton2", 72, 248, 120, 22, 1, false }, "Visit Web Site", false,
    false, kSystemBold };
// The credits: a role and who filled it, twice, with an empty line between.
constexpr LabelDesign kStaticText2Design { { "StaticText2", 80, 117, 104, 87, 2, false },
    "Programming\rOrvane team\r\rTesting\rOrvane team", 1, { "System", false }, true };
// The product's name reaches from above the window's top edge down over the version row, which is made after it
// and so lies above it.
constexpr LabelDesign kStaticText1Design { { "StaticText1", 20, -16, 224, 121, 3, false }, "Orvane", 1, kArialBold };
constexpr float kStaticText1Size = 30.0f;
// The version: the design text stands until the label's Open handler puts the running version in.
constexpr LabelDesign kStaticText4Design { { "StaticText4", 144, 91, 33, 20, 5, false }, "1.0.0", 2, kArialBold };
constexpr float kStaticText4Size = 12.0f;
constexpr LabelDesign kStaticText3Design { { "StaticText3", 82, 91, 56, 20, 7, false }, "Version:", 0, kArialBold };
constexpr float kStaticText3Size = 12.0f;

constexpr auto kWindow = Freeze([] { return WindowBlob({ 264, 290, "About..." }); });
constexpr auto kPushButton1 = Freeze([] { return ButtonBlob(kPushButton1Design); });
constexpr auto kPushButton2 = Freeze([] { return ButtonBlob(kPushButton2Design); });
constexpr auto kStaticText2 = Freeze([] { return LabelBlob(kStaticText2Design); });
constexpr auto kStaticText1 = Freeze([] { return LabelBlob(kStaticText1Design); });
constexpr auto kStaticText4 = Freeze([] { return LabelBlob(kStaticText4Design); });
constexpr auto kStaticText3 = Freeze([] { return LabelBlob(kStaticText3Design); });

} // namespace AboutBoxBlobs
