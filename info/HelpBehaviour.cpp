#include "info/Help.h"
#include "platform/core/Dialogs.h"
#include "platform/core/Runtime.h"

// The help window's handlers: the headings are styled when the text opens, and the out-of-reach button reports the
// text's selection in the (start, length) form of the heading ranges.

void Help::EditField1_Open(platform::TextArea& sender)
{
    const platform::Color blue = platform::RuntimeRGBA(0, 0, 255, 0);
    for (const auto& heading : kHeadingRanges) {
        sender.SetSelStart(heading.start);
        sender.SetSelLength(heading.length);
        sender.SetSelBold(true);
        sender.SetSelTextColor(blue);
    }
    // The window opens with the insertion point at the start of the last heading.
    sender.SetSelLength(0);
}

void Help::PushButton1_Action(platform::PushButton& /*sender*/)
{
    const platform::Integer start = EditField1()->SelStart();
    const platform::Integer length = EditField1()->SelLength();
    platform::RuntimeMsgBox(
        "Start: " + platform::StringStrInt32(start) + " Length: " + platform::StringStrInt32(length));
}
