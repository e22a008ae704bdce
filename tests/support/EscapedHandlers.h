#pragma once

#include "platform/core/Exceptions.h"

#include <exception>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// While it lives, an exception that escapes one of the program's handlers is recorded instead of going to the
// framework's report, whose message box would wait for an answer; each one recorded fails the running test when
// the recorder goes.
class EscapedHandlers
{
public:
    EscapedHandlers()
    {
        Escaped().clear();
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

private:
    static std::vector<std::string>& Escaped()
    {
        static std::vector<std::string> escaped;
        return escaped;
    }

    static std::exception_ptr Record(void (*function)(void*), void* argument)
    {
        try {
            function(argument);
        } catch (const std::exception& exception) {
            Escaped().emplace_back(exception.what());
        }
        return nullptr;
    }
};
