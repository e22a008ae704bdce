#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

// One button of a MessageDialog: its caption and whether the dialog shows it.
class MessageDialogButton
{
public:
    MessageDialogButton(String caption, bool visible)
        : m_caption(std::move(caption))
        , m_visible(visible)
    { }

    String Caption() const { return m_caption; }
    void SetCaption(const String& caption) { m_caption = caption; }
    bool Visible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }

private:
    String m_caption;
    bool m_visible;
};

// A modal dialog with a message, an explanation under it and up to three buttons. It starts with the action button
// shown ("OK", the default button, pressed by Return) and the cancel button ("Cancel", pressed by Escape) and the
// alternate action button (no caption) hidden. Every text is shown as plain text, whatever it holds: messages
// carry text from the network. The box always fits on the screen it opens on, its buttons within reach: texts too
// long for it are cut, the explanation first, and end in "…".
class MessageDialog
{
public:
    // Icon codes: 0 note, 1 caution, 2 stop, 3 question; any other shows none.
    static constexpr Integer kNoteIcon = 0;
    static constexpr Integer kCautionIcon = 1;
    static constexpr Integer kStopIcon = 2;
    static constexpr Integer kQuestionIcon = 3;

    MessageDialog();

    String Title() const { return m_title; }
    void SetTitle(const String& title) { m_title = title; }
    String Message() const { return m_message; }
    void SetMessage(const String& message) { m_message = message; }
    String Explanation() const { return m_explanation; }
    void SetExplanation(const String& explanation) { m_explanation = explanation; }
    Integer Icon() const { return m_icon; }
    void SetIcon(Integer icon) { m_icon = icon; }

    std::shared_ptr<MessageDialogButton> ActionButton() const { return m_action; }
    std::shared_ptr<MessageDialogButton> CancelButton() const { return m_cancel; }
    std::shared_ptr<MessageDialogButton> AlternateActionButton() const { return m_alternate; }

    // Shows the dialog, application-modal, and returns the very button object the user pressed once it is
    // dismissed. Closing the dialog otherwise counts as its cancel button when shown, else its action button.
    // Nil without a QApplication: there is no one to ask.
    std::shared_ptr<MessageDialogButton> ShowModal();

private:
    String m_title;
    String m_message;
    String m_explanation;
    Integer m_icon = kNoteIcon;
    std::shared_ptr<MessageDialogButton> m_action;
    std::shared_ptr<MessageDialogButton> m_cancel;
    std::shared_ptr<MessageDialogButton> m_alternate;
};

} // namespace platform
