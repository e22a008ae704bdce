#include "tests/support/ModalAnswer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <vector>

struct ModalAnswer::State
{
    std::function<void(QWidget*)> answer;
    int remaining = 0;
    int answered = 0;
    QStringList texts;
    QTimer timer;
    QPointer<QWidget> lastAnswered;
    // The event loop, by its depth, that each dialog answered so far runs in.
    std::vector<std::pair<QPointer<QWidget>, int>> loops;

    // Whether the dialog is up for an answer in the loop that runs now. A dialog answers to the loop it runs in:
    // when a box above it closes, the box's loop still runs a moment (its caller has not yet seen the answer, and
    // the dialog beneath may be about to close on it), and the dialog is up for another answer only once its own
    // loop runs again.
    bool UpForAnswer(QWidget* dialog)
    {
        const int loop = QThread::currentThread()->loopLevel();
        std::erase_if(loops, [](const auto& seen) { return seen.first.isNull(); });
        const auto seen
            = std::find_if(loops.begin(), loops.end(), [dialog](const auto& s) { return s.first == dialog; });
        if (seen == loops.end())
            loops.emplace_back(dialog, loop);
        else if (seen->second != loop)
            return false;
        return dialog != lastAnswered;
    }
};

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer, int times)
    : m_state(std::make_unique<State>())
{
    m_state->answer = std::move(answer);
    m_state->remaining = times;
    m_state->timer.setInterval(10);
    QObject::connect(&m_state->timer, &QTimer::timeout, [state = m_state.get()] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || !dialog->isVisible() || state->remaining <= 0 || !state->UpForAnswer(dialog))
            return;
        state->lastAnswered = dialog;
        const auto* box = qobject_cast<QMessageBox*>(dialog);
        state->texts << (box ? box->text() : dialog->windowTitle());
        --state->remaining;
        ++state->answered;
        // From the event loop rather than this timer's own call: an answer that opens a further modal dialog (a
        // message about the answer) returns only once that one is answered, which this timer could not do while
        // its call has not returned.
        QTimer::singleShot(0, dialog, [state, dialog] { state->answer(dialog); });
    });
    m_state->timer.start();
}

ModalAnswer::~ModalAnswer() = default;

int ModalAnswer::answered() const
{
    return m_state->answered;
}

QStringList ModalAnswer::texts() const
{
    return m_state->texts;
}

void ModalAnswer::pressButton(QWidget* dialog, const QString& label)
{
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->text().remove('&').contains(label, Qt::CaseInsensitive)) {
            button->click();
            return;
        }
    }
}

bool ModalAnswer::withinItsScreen(QWidget* dialog)
{
    const QRect screen = dialog->screen()->availableGeometry();
    if (!screen.contains(dialog->frameGeometry()))
        return false;
    for (auto* button : dialog->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !screen.contains(QRect(button->mapToGlobal(QPoint(0, 0)), button->size())))
            return false;
    }
    return true;
}
