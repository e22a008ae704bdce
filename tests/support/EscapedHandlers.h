#pragma once

#include "platform/core/Exceptions.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// While it lives, an exception that escapes one of the program's handlers is recorded instead of going to the
// framework's report, whose message box would wait for an answer; each one recorded fails the running test when
// the recorder goes. It also tells which handlers go on after a given moment, such as the end of the session.
class EscapedHandlers
{
public:
    EscapedHandlers()
    {
        Escaped().clear();
        State() = {};
        platform::RuntimeSetExceptionHelper(Record);
    }
    ~EscapedHandlers()
    {
        platform::RuntimeSetExceptionHelper(nullptr);
        for (const auto& what : Escaped())
            ADD_FAILURE() << "escaped a handler: " << what;
    }
    EscapedHandlers(const EscapedHandlers&) = delete;
    EscapedHandlers& operator=(const EscapedHandlers&) = delete;

    // From now on, each handler under way at this call (one waiting in a modal box, say) that returns is counted: it
    // went on past this moment. A handler that ends by an exception, or begins later, is not.
    static void WatchTheHandlersUnderWay()
    {
        State().watchedDepth = State().depth;
        State().wentOn = 0;
    }
    static int HandlersThatWentOn() { return State().wentOn; }
    static void StopWatching() { State().watchedDepth = 0; }

private:
    struct Handlers
    {
        int depth = 0; // handlers under way, one inside another's modal box
        int watchedDepth = 0;
        int wentOn = 0;
    };
    static Handlers& State()
    {
        static Handlers handlers;
        return handlers;
    }
    static std::vector<std::string>& Escaped()
    {
        static std::vector<std::string> escaped;
        return escaped;
    }

    static std::exception_ptr Record(void (*function)(void*), void* argument)
    {
        struct UnderWay
        {
            const int depth = ++State().depth;
            ~UnderWay() { --State().depth; }
        } const handler;
        try {
            function(argument);
        } catch (const std::exception& exception) {
            Escaped().emplace_back(exception.what());
            return nullptr;
        }
        if (handler.depth <= State().watchedDepth)
            ++State().wentOn;
        return nullptr;
    }
};
