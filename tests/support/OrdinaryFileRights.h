#pragma once

#include <array>
#include <cstdint>

// While it lives, the calling thread meets files' permission bits as an ordinary user does, even where the tests
// run as root: the capabilities that override them leave its effective set, and come back at its end. A file of
// mode 0200 is then writable but not readable, as it is for its owner.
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
