#include "platform/core/Exceptions.h"

#include "platform/core/EventLoop.h"
#include "platform/core/RunEnd.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>

namespace platform {

namespace {

std::exception_ptr DefaultExceptionHelper(void (*function)(void*), void* argument)
{
    try {
        function(argument);
    } catch (const RuntimeException&) {
        return std::current_exception();
    }
    return nullptr;
}

ExceptionHelperFn& InstalledHelper()
{
    static ExceptionHelperFn helper = nullptr;
    return helper;
}

std::string Describe(const std::exception_ptr& exception)
{
    try {
        if (exception)
            std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) { }
    return "unknown exception";
}

void ShowReport(const std::string& description)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8("An exception was not handled, so the program has to quit.\n\n")
        + QString::fromUtf8(description));
    box.setStandardButtons(QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

} // namespace

void RaiseNilObjectException()
{
    throw NilObjectException();
}

void RuntimeSetExceptionHelper(ExceptionHelperFn helper)
{
    InstalledHelper() = helper;
}

void RunGuarded(void (*function)(void*), void* argument)
{
    // Once the run has ended the program's handlers are over: an event still on its way (a hot key pressed as the
    // program quits, a window closed during the shutdown) reaches none of them.
    if (!function || detail::RunHasEnded())
        return;
    const auto helper = InstalledHelper() ? InstalledHelper() : DefaultExceptionHelper;
    std::exception_ptr escaped;
    try {
        escaped = helper(function, argument);
    } catch (const detail::HandlerEndsWithTheRun&) {
        // The handler met the run's end in a modal box, or in the building of a window, and ended there.
        return;
    } catch (...) {
        escaped = std::current_exception();
    }
    if (escaped)
        RuntimeUnhandledException(escaped);
}

void RuntimeUnhandledException(std::exception_ptr exception)
{
    // While the report is on screen its dialog runs events; an exception from one of them is written to stderr
    // only, so that reports do not pile up in nested boxes.
    static bool reporting = false;
    const auto description = Describe(exception);
    std::fprintf(stderr, "Unhandled exception: %s\n", description.c_str());
    if (!reporting && qobject_cast<QApplication*>(QCoreApplication::instance())) {
        reporting = true;
        try {
            ShowReport(description);
        } catch (...) {
            std::fputs("The unhandled exception could not be shown.\n", stderr);
        }
        reporting = false;
    }
    detail::EndRunWithFailure();
}

} // namespace platform
