#include "platform/plugin/x11/X11HotKeyService.h"

#include "platform/plugin/HotKeyTable.h"
#include "platform/plugin/HotKeys.h"
#include "platform/plugin/x11/X11Connection.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <algorithm>
#include <xcb/xcb_keysyms.h>

namespace platform {

namespace x11 {

namespace {

// A grab matches only the exact modifier state, so each key is grabbed once for every state of the lock keys
// (Caps Lock, Num Lock on Mod2) and presses are compared with those masked out.
constexpr uint16_t LockVariants[] = { 0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2, XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2 };
constexpr uint16_t ComparedModifiers
    = XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_3 | XCB_MOD_MASK_4 | XCB_MOD_MASK_5;

// The server sends a repeat's release and press within the same moment; no hand releases and presses a key
// again that fast.
constexpr xcb_timestamp_t RepeatTolerance = 2;

struct KeySymbolsDeleter
{
    void operator()(xcb_key_symbols_t* symbols) const { xcb_key_symbols_free(symbols); }
};

// Every key that produces the keysym in the current keyboard mapping.
std::vector<xcb_keycode_t> KeycodesFor(xcb_connection_t* connection, uint32_t keysym)
{
    const std::unique_ptr<xcb_key_symbols_t, KeySymbolsDeleter> symbols(xcb_key_symbols_alloc(connection));
    if (!symbols)
        return {};
    const Reply<xcb_keycode_t> list(xcb_key_symbols_get_keycode(symbols.get(), keysym));
    std::vector<xcb_keycode_t> keycodes;
    for (const xcb_keycode_t* code = list.get(); code && *code != XCB_NO_SYMBOL; ++code)
        keycodes.push_back(*code);
    return keycodes;
}

} // namespace

X11HotKeyService::X11HotKeyService(xcb_connection_t* connection)
    : m_connection(connection)
    , m_roots(RootWindows(connection))
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

Integer X11HotKeyService::Register(const HotKeyRegistration& registration)
{
    const std::optional<uint32_t> keysym = KeysymForKeyCode(registration.keycode);
    const std::optional<uint16_t> modifiers = X11ModifiersFor(registration.modifiers);
    if (!keysym || !modifiers)
        return HotKeyUnknownKey;
    std::vector<xcb_keycode_t> keycodes = KeycodesFor(m_connection, *keysym);
    if (keycodes.empty())
        return HotKeyUnknownKey;
    std::vector<Grab> grabs = GrabsFor(keycodes, *modifiers);
    if (!Acquire(grabs))
        return HotKeyTaken;
    m_entries.push_back({ registration, std::move(keycodes), *modifiers, std::move(grabs) });
    return 0;
}

void X11HotKeyService::ReleaseAll(const CarbonHotKeyMBS* owner)
{
    const auto owned = [owner](const Entry& entry) { return entry.registration.owner == owner; };
    for (const Entry& entry : m_entries) {
        if (!owned(entry))
            continue;
        Release(entry.grabs);
        // Without the grab the key's release may never reach us; it must not stay counted as held.
        for (const xcb_keycode_t keycode : entry.keycodes)
            m_down.erase(keycode);
    }
    std::erase_if(m_entries, owned);
    xcb_flush(m_connection);
}

std::vector<X11HotKeyService::Grab> X11HotKeyService::GrabsFor(
    const std::vector<xcb_keycode_t>& keycodes, uint16_t modifiers) const
{
    std::vector<Grab> grabs;
    for (const xcb_window_t root : m_roots)
        for (const xcb_keycode_t keycode : keycodes)
            for (const uint16_t locks : LockVariants)
                grabs.push_back({ root, keycode, static_cast<uint16_t>(modifiers | locks) });
    return grabs;
}

bool X11HotKeyService::Acquire(const std::vector<Grab>& grabs)
{
    // All or nothing: every grab not held yet is requested, then every answer checked, and when any was refused
    // the ones that went through are given back, so a half-registered key never swallows presses.
    std::vector<Grab> requested;
    std::vector<xcb_void_cookie_t> cookies;
    for (const Grab& grab : grabs) {
        if (m_holders.contains(grab))
            continue;
        requested.push_back(grab);
        cookies.push_back(xcb_grab_key_checked(
            m_connection, 0, grab.root, grab.modifiers, grab.keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    }
    std::vector<Grab> granted;
    for (std::size_t i = 0; i < requested.size(); ++i)
        if (Succeeded(m_connection, cookies[i]))
            granted.push_back(requested[i]);
    if (granted.size() != requested.size()) {
        Ungrab(granted);
        xcb_flush(m_connection);
        return false;
    }
    for (const Grab& grab : grabs)
        ++m_holders[grab];
    return true;
}

void X11HotKeyService::Release(const std::vector<Grab>& grabs)
{
    std::vector<Grab> unused;
    for (const Grab& grab : grabs) {
        const auto holder = m_holders.find(grab);
        if (holder != m_holders.end() && --holder->second == 0) {
            m_holders.erase(holder);
            unused.push_back(grab);
        }
    }
    Ungrab(unused);
}

void X11HotKeyService::Ungrab(const std::vector<Grab>& grabs)
{
    for (const Grab& grab : grabs)
        xcb_ungrab_key(m_connection, grab.keycode, grab.root, grab.modifiers);
}

bool X11HotKeyService::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const uint8_t type = event->response_type & 0x7f;
    if (type != XCB_KEY_PRESS && type != XCB_KEY_RELEASE)
        return false;
    // Key press and release events share one layout.
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    // A held hot key's release ends its hold wherever it is reported: a window of ours that has the focus may get
    // it instead of the root.
    if (type == XCB_KEY_RELEASE)
        return OnKeyRelease(key->detail, key->time);
    if (std::find(m_roots.begin(), m_roots.end(), key->event) == m_roots.end())
        return false;
    return OnKeyPress(key->detail, key->state, key->time);
}

bool X11HotKeyService::OnKeyRelease(xcb_keycode_t keycode, xcb_timestamp_t time)
{
    if (m_down.erase(keycode) == 0)
        return false;
    m_lastReleased = keycode;
    m_lastReleaseTime = time;
    return true;
}

bool X11HotKeyService::OnKeyPress(xcb_keycode_t keycode, uint16_t state, xcb_timestamp_t time)
{
    const uint16_t modifiers = state & ComparedModifiers;
    std::vector<HotKeyRegistration> pressed;
    for (const Entry& entry : m_entries) {
        const bool sameKey = std::find(entry.keycodes.begin(), entry.keycodes.end(), keycode) != entry.keycodes.end();
        if (sameKey && entry.modifiers == modifiers)
            pressed.push_back(entry.registration);
    }
    if (pressed.empty())
        return false;
    const bool repeatedRelease = keycode == m_lastReleased && time - m_lastReleaseTime <= RepeatTolerance;
    m_lastReleased = 0;
    if (!m_down.insert(keycode).second || repeatedRelease)
        return true; // the keyboard repeating a held key
    // The handlers run from the event loop, not inside Qt's event filtering, since they may open a modal box.
    for (const HotKeyRegistration& r : pressed)
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [first = r.signature, id = r.id] { DeliverHotKeyPress(first, id); },
            Qt::QueuedConnection);
    return true;
}

} // namespace x11

std::unique_ptr<HotKeyService> CreateX11HotKeyService()
{
    xcb_connection_t* const connection = x11::QtConnection();
    if (!connection)
        return nullptr;
    return std::make_unique<x11::X11HotKeyService>(connection);
}

} // namespace platform
