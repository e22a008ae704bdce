/*
 * Turns an ended run into HandlerEndsWithTheRun around modal dialogs.
 */
#include "platform/core/RunEnd.h"

#include "platform/core/EventLoop.h"

#include <QDialog>

namespace platform::detail {

void EndTheHandlerIfTheRunHasEnded()
{
    if (RunHasEnded())
        throw HandlerEndsWithTheRun();
}

int ExecModal(QDialog& dialog)
{
    EndTheHandlerIfTheRunHasEnded();
    const int result = dialog.exec();
    // Checked only after exec has returned, so the exception never crosses the dialog's own event
    // loop.
    EndTheHandlerIfTheRunHasEnded();
    return result;
}

} // namespace platform::detail
