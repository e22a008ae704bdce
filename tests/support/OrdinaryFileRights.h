#pragma once

#include <array>
#include <cstdint>

// While it lives, the calling thread meets files' permission bits and owners as an ordinary user does, even where
// the tests run as root: the capabilities that override them leave its effective set, and come back at its end. A
// file of mode 0200 is then writable but not readable, as it is for its owner, and another user's file in a sticky
// folder cannot be replaced or removed.
class OrdinaryFileRights
{
public:
    OrdinaryFileRights();
    ~OrdinaryFileRights();
    OrdinaryFileRights(const OrdinaryFileRights&) = delete;
    OrdinaryFileRights& operator=(const OrdinaryFileRights&) = delete;

private:
    std::array<std::uint32_t, 2> m_effective {};
};
