#pragma once

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>
#include <xcb/xcb.h>

namespace platform::x11 {

// xcb hands out replies and errors allocated with malloc; the receiver frees them.
struct FreeDeleter
{
    void operator()(void* pointer) const { std::free(pointer); }
};
template<class T> using Reply = std::unique_ptr<T, FreeDeleter>;

// Qt's own connection to the X server, so our windows and grabs share its event stream; null when Qt does not run
// on xcb.
xcb_connection_t* QtConnection();

// The screen Qt runs on (the one DISPLAY names); null when the server has no such screen.
xcb_screen_t* DefaultScreen(xcb_connection_t* connection, int* screenNumber = nullptr);

// Every screen's root window.
std::vector<xcb_window_t> RootWindows(xcb_connection_t* connection);

// Waits for the request's answer: true when the server carried it out, false when it answered with an error.
bool Succeeded(xcb_connection_t* connection, xcb_void_cookie_t cookie);

// The atom of that name, made if it does not exist yet; XCB_ATOM_NONE on failure.
xcb_atom_t InternAtom(xcb_connection_t* connection, const char* name);

// An X resource of ours, freed when dropped.
class XResource
{
public:
    using FreeFunction = xcb_void_cookie_t (*)(xcb_connection_t*, uint32_t);

    XResource() = default;
    XResource(xcb_connection_t* connection, uint32_t id, FreeFunction free)
        : m_connection(connection)
        , m_id(id)
        , m_free(free)
    { }
    ~XResource() { Reset(); }
    XResource(XResource&& other) noexcept { *this = std::move(other); }
    XResource& operator=(XResource&& other) noexcept;

    uint32_t Id() const { return m_id; }
    void Reset();
    // Drops the resource without a request: the connection is gone and the server has freed it already.
    void Forget() { m_id = 0; }

private:
    xcb_connection_t* m_connection = nullptr;
    uint32_t m_id = 0;
    FreeFunction m_free = nullptr;
};

} // namespace platform::x11
