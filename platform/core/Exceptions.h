#pragma once

#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace platform {

// The framework's own exceptions. Handlers never catch them; what escapes a handler is reported by
// RuntimeUnhandledException.
class RuntimeException : public std::runtime_error
{
public:
    explicit RuntimeException(const std::string& message)
        : std::runtime_error(message)
    { }
};

class NilObjectException : public RuntimeException
{
public:
    NilObjectException()
        : RuntimeException("NilObjectException")
    { }
};

class IllegalCastException : public RuntimeException
{
public:
    IllegalCastException()
        : RuntimeException("IllegalCastException")
    { }
};

[[noreturn]] void RaiseNilObjectException();

// Runs function(argument); returns the RuntimeException it raised, or null. Anything else passes on.
using ExceptionHelperFn = std::exception_ptr (*)(void (*function)(void*), void* argument);
// The helper every guarded handler runs through; nil restores the framework's own, which behaves the same way.
void RuntimeSetExceptionHelper(ExceptionHelperFn helper);

// Runs a handler at an event boundary: through the exception helper, so that no exception ever reaches Qt's event
// loop. What escapes goes to RuntimeUnhandledException. Once the run has ended no handler starts, and a handler
// that meets the run's end in a modal box or in the building of a window ends there without a report (RunEnd.h).
void RunGuarded(void (*function)(void*), void* argument);
template<class F> void RunGuarded(F&& handler)
{
    using Handler = std::remove_reference_t<F>;
    // The handler only travels through the helper's untyped argument; it is called as the type it came as.
    void* const argument = const_cast<void*>(static_cast<const void*>(&handler));
    RunGuarded([](void* f) { (*static_cast<Handler*>(f))(); }, argument);
}

// Reports an exception that no handler caught (stderr, and a message box when there is a QApplication) and ends
// the run with code 1: the event loop ends, or RuntimeRun returns at once when it has not started yet. A later
// quit request does not turn the failure into success.
void RuntimeUnhandledException(std::exception_ptr exception);

// The object as class T; nil stays nil; an object of another class raises IllegalCastException.
template<class T, class U> std::shared_ptr<T> RuntimeCheckCast(const std::shared_ptr<U>& object);

} // namespace platform

template<class T, class U> std::shared_ptr<T> platform::RuntimeCheckCast(const std::shared_ptr<U>& object)
{
    if (!object)
        return nullptr;
    auto cast = std::dynamic_pointer_cast<T>(object);
    if (!cast)
        throw IllegalCastException();
    return cast;
}
