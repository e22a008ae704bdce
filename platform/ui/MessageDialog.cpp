#include "platform/ui/MessageDialog.h"

#include "platform/core/RunEnd.h"
#include "platform/ui/NativeText.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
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

// What Qt itself allows for the window manager's title bar and borders when it places a dialog: the frame is not
// known before the box is first shown.
constexpr int kFrameAllowance = 40;

// A message box that fits on the screen it opens on. QMessageBox makes itself no wider than that screen allows, but
// as tall as its texts are: a long text would put the box's buttons below the screen, or its top above it. Such a
// box has its texts cut, the explanation first and then the message, to the longest beginning that still fits,
// followed by "…", and is placed again.
class BoxOnScreen final : public QMessageBox
{
protected:
    void showEvent(QShowEvent* event) override
    {
        // Sizes the box for its texts and places it.
        QMessageBox::showEvent(event);
        if (!Fit())
            return;
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false); // as QDialog places it: not a position of the user's
    }

private:
    // Cuts the texts until the box fits; false when it already did.
    bool Fit()
    {
        const QScreen* const where = screen();
        if (!where)
            return false;
        const int frame = std::max(frameGeometry().height() - height(), kFrameAllowance);
        const int room = where->availableGeometry().height() - frame;
        if (height() <= room)
            return false;
        for (const char* name : { "qt_msgbox_informativelabel", "qt_msgbox_label" }) {
            auto* label = findChild<QLabel*>(QLatin1String(name));
            if (label && !label->text().isEmpty())
                Shorten(*label, room);
            if (height() <= room)
                break;
        }
        return true;
    }

    // Keeps the longest beginning of the label's text with which the box is at most `room` high (the height only
    // grows with the text, so the length is found by halving); no more than "…" when even none of it fits.
    void Shorten(QLabel& label, int room)
    {
        const QString whole = label.text();
        qsizetype fits = 0;
        qsizetype tooLong = whole.size();
        while (tooLong - fits > 1) {
            const qsizetype middle = fits + (tooLong - fits) / 2;
            if (HeightWith(label, Beginning(whole, middle)) <= room)
                fits = middle;
            else
                tooLong = middle;
        }
        setFixedHeight(HeightWith(label, Beginning(whole, fits)));
    }

    // The box's height at its width with that text in the label, as QMessageBox reckons it.
    int HeightWith(QLabel& label, const QString& text)
    {
        label.setText(text);
        layout()->activate();
        return layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(width())
                                             : layout()->totalMinimumSize().height();
    }

    // The first `length` UTF-16 units, never half a character, followed by "…".
    static QString Beginning(const QString& text, qsizetype length)
    {
        if (length > 0 && text.at(length - 1).isHighSurrogate())
            --length;
        return text.left(length) + QChar(0x2026);
    }
};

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
    BoxOnScreen box;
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

    detail::ExecModal(box);
    QAbstractButton* const pressed = box.clickedButton();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        if (shown[i] && shown[i] == pressed)
            return buttons[i].first;
    }
    return cancel ? m_cancel : m_action;
}

} // namespace platform
