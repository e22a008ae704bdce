#include "platform/ui/MessageDialog.h"

#include "platform/ui/NativeText.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <utility>

namespace platform {

namespace {

QMessageBox::Icon IconOf(Integer code)
{
    switch (code) {
    case MessageDialog::kNoteIcon:
        return QMessageBox::Information;
    case MessageDialog::kCautionIcon:
        return QMessageBox::Warning;
    case MessageDialog::kStopIcon:
        return QMessageBox::Critical;
    case MessageDialog::kQuestionIcon:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

// Lines end with a carriage return in the framework's texts, and with CR LF in some from the network: either is
// one line break.
QString Shown(const String& text)
{
    QString shown = detail::ToQString(text);
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

} // namespace

MessageDialog::MessageDialog()
    : m_action(std::make_shared<MessageDialogButton>("OK", true))
    , m_cancel(std::make_shared<MessageDialogButton>("Cancel", false))
    , m_alternate(std::make_shared<MessageDialogButton>("", false))
{ }

std::shared_ptr<MessageDialogButton> MessageDialog::ShowModal()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return nullptr;
    QMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setWindowTitle(Shown(m_title));
    box.setIcon(IconOf(m_icon));
    // QMessageBox guesses rich text from a "<" otherwise, and would render a description's markup or links.
    box.setTextFormat(Qt::PlainText);
    box.setText(Shown(m_message));
    box.setInformativeText(Shown(m_explanation));
    if (auto* explanation = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        explanation->setTextFormat(Qt::PlainText);

    const std::array<std::pair<std::shared_ptr<MessageDialogButton>, QMessageBox::ButtonRole>, 3> buttons { {
        { m_action, QMessageBox::AcceptRole },
        { m_alternate, QMessageBox::ActionRole },
        { m_cancel, QMessageBox::RejectRole },
    } };
    std::array<QPushButton*, 3> shown {};
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        const auto& [button, role] = buttons[i];
        if (button->Visible())
            shown[i] = box.addButton(detail::ToQString(button->Caption()), role);
    }
    QPushButton* const action = shown[0];
    QPushButton* const cancel = shown[2];
    if (action)
        box.setDefaultButton(action);
    box.setEscapeButton(cancel ? cancel : action);

    box.exec();
    QAbstractButton* const pressed = box.clickedButton();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (shown[i] && shown[i] == pressed)
            return buttons[i].first;
    }
    return cancel ? m_cancel : m_action;
}

} // namespace platform
