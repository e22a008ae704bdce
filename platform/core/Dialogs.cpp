#include "platform/core/Dialogs.h"

#include "platform/core/RunEnd.h"
#include "platform/core/Runtime.h"

#include <QApplication>
#include <QColorDialog>
#include <QMessageBox>
#include <cstdio>

namespace platform {

namespace {

bool HaveWidgets()
{
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

} // namespace

void RuntimeMsgBox(const String& text)
{
    // Without a QApplication no box can be shown (a message during a failed start-up, a test without a display):
    // the text still reaches the user's terminal.
    if (!HaveWidgets()) {
        std::fprintf(stderr, "%s\n", text.c_str());
        return;
    }
    QMessageBox box;
    // The texts come from files and the network too: never interpret them as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(text));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    detail::ExecModal(box);
}

void RuntimeBeep()
{
    if (HaveWidgets())
        QApplication::beep();
}

bool selectColor(Color& color, const String& prompt)
{
    if (!HaveWidgets())
        return false;
    QColorDialog dialog(QColor::fromRgb(color & 0xFFFFFF));
    dialog.setWindowTitle(QString::fromUtf8(prompt));
    dialog.setWindowModality(Qt::ApplicationModal);
    if (detail::ExecModal(dialog) != QDialog::Accepted)
        return false;
    const QColor chosen = dialog.selectedColor();
    color = RuntimeRGBA(chosen.red(), chosen.green(), chosen.blue(), 0);
    return true;
}

} // namespace platform
