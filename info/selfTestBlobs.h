#pragma once

#include "info/InfoBlobs.h"

// The design of the version window: the window and its three controls, in creation order, and the blobs it is
// built from.
namespace selfTestBlobs {

using namespace InfoBlobs;

constexpr LabelDesign kStaticText1Design { { "StaticText1", 53, 20, 61, 20, 0, true }, "Version:", 0, kSystemBold };
// The version: the design text stands until the label's Open handler puts the running version in.
constexpr LabelDesign kStaticText2Design { { "StaticText2", 124, 20, 37, 20, 1, true }, "1.0.0", 2, kSystemBold };
constexpr ButtonDesign kPushButton1Design { { "PushButton1", 28, 61, 157, 21, 2, true }, "Check for Updates", true,
    false, kSystemBold };

constexpr auto kWindow = Freeze([] { return WindowBlob({ 212, 102, "Self Test" }); });
constexpr auto kStaticText1 = Freeze([] { return TabStopLabelBlob(kStaticText1Design); });
constexpr auto kStaticText2 = Freeze([] { return TabStopLabelBlob(kStaticText2Design); });
constexpr auto kPushButton1 = Freeze([] { return ButtonBlob(kPushButton1Design); });

} // namespace selfTestBlobs
