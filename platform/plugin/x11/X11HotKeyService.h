#pragma once

#include "platform/plugin/HotKeyService.h"

#include <QAbstractNativeEventFilter>
#include <compare>
#include <map>
#include <memory>
#include <set>
#include <vector>
#include <xcb/xcb.h>

namespace platform {

namespace x11 {

// Hot keys as passive key grabs on every root window, on Qt's connection: the X server sends the grabbed presses
// to us whichever window has the focus, and they reach us through Qt's native event stream.
class X11HotKeyService final : public HotKeyService, public QAbstractNativeEventFilter
{
public:
    explicit X11HotKeyService(xcb_connection_t* connection);

    Integer Register(const HotKeyRegistration& registration) override;
    void ReleaseAll(const CarbonHotKeyMBS* owner) override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    struct Grab
    {
        xcb_window_t root;
        xcb_keycode_t keycode;
        uint16_t modifiers;
        auto operator<=>(const Grab&) const = default;
    };

    struct Entry
    {
        HotKeyRegistration registration;
        std::vector<xcb_keycode_t> keycodes;
        uint16_t modifiers;
        std::vector<Grab> grabs;
    };

    std::vector<Grab> GrabsFor(const std::vector<xcb_keycode_t>& keycodes, uint16_t modifiers) const;
    bool Acquire(const std::vector<Grab>& grabs);
    void Release(const std::vector<Grab>& grabs);
    void Ungrab(const std::vector<Grab>& grabs);
    bool OnKeyPress(xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time);
    bool OnKeyRelease(xcb_keycode_t keycode, xcb_timestamp_t time);

    xcb_connection_t* m_connection;
    std::vector<xcb_window_t> m_roots;
    std::vector<Entry> m_entries;
    // How many registrations need each grab: two registrations of one key share its grabs, which end with the
    // last of them.
    std::map<Grab, int> m_holders;
    // A held key is one press. The server repeats it either as presses alone, while the key counts as down here,
    // or as a release and a press at the same moment, told by the release just before.
    std::set<xcb_keycode_t> m_down;
    xcb_keycode_t m_lastReleased = 0;
    xcb_timestamp_t m_lastReleaseTime = 0;
};

} // namespace x11

// Null when Qt does not run on xcb.
std::unique_ptr<HotKeyService> CreateX11HotKeyService();

} // namespace platform
