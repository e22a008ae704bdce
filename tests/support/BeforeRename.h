#pragma once

#include <functional>

// While it lives, `act` runs once, in the instant before the next rename that the test's own process asks of the
// system (renameat or renameat2), as though another program acted then: a test reaches the moment between a
// program's last look at a name and its rename there. The test executable's own renameat and renameat2 stand in for
// the C library's to make that moment.
class BeforeRename
{
public:
    explicit BeforeRename(std::function<void()> act);
    ~BeforeRename();
    BeforeRename(const BeforeRename&) = delete;
    BeforeRename& operator=(const BeforeRename&) = delete;
};
