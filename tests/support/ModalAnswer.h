#pragma once

#include <QString>
#include <functional>
#include <memory>

class QWidget;

// Answers the next modal dialog as a person would: once it is up, `answer` runs on it (find its button, click it).
// Returns at once; the answer happens from the event loop that the dialog itself runs. The texts seen are kept.
class ModalAnswer
{
public:
    explicit ModalAnswer(std::function<void(QWidget* dialog)> answer, int times = 1);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    // How many dialogs were answered, and the text each showed (a message box's text, else its window title).
    int answered() const;
    QStringList texts() const;

    // Presses the dialog's button whose text contains `label` (any case); "OK" for a message box.
    static void pressButton(QWidget* dialog, const QString& label);
    // Whether a person can reach all of the dialog: it, and every button it shows, lie inside the available area of
    // the screen it is on.
    static bool withinItsScreen(QWidget* dialog);

private:
    struct State;
    std::unique_ptr<State> m_state;
};
