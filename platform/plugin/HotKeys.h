#pragma once

#include "platform/core/Types.h"

namespace platform {

// Receives the application's events once listening. The program subclasses it and overrides
// Event_HotKeyPressed, which runs on the main thread, from the event loop, with the pressed hot key's signature
// first and its id second.
class CarbonApplicationEventsMBS
{
public:
    CarbonApplicationEventsMBS() = default;
    // Stops listening.
    virtual ~CarbonApplicationEventsMBS();
    CarbonApplicationEventsMBS(const CarbonApplicationEventsMBS&) = delete;
    CarbonApplicationEventsMBS& operator=(const CarbonApplicationEventsMBS&) = delete;

    // From now on every hot key press reaches this object, whichever CarbonHotKeyMBS registered the key.
    void Listen();

    // Called by the hot key service; runs the handler through the exception helper.
    void RaiseHotKeyPressed(Integer first, Integer id);

protected:
    virtual void Event_HotKeyPressed(Integer first, Integer id);
};

// System-wide hot keys. Key codes are macOS virtual key codes (6 = Z, 7 = X), modifiers Carbon masks (cmdKey 256
// is Control, optionKey 2048 is Alt); no other key or modifier is known. Registrations last until the object is
// released. A key held down counts as one press, however long the keyboard repeats it.
class CarbonHotKeyMBS
{
public:
    CarbonHotKeyMBS() = default;
    // Ends every registration of the object.
    ~CarbonHotKeyMBS();
    CarbonHotKeyMBS(const CarbonHotKeyMBS&) = delete;
    CarbonHotKeyMBS& operator=(const CarbonHotKeyMBS&) = delete;

    // Registers the key; a refused key leaves the others registered and working.
    void AddKey(Integer keycode, Integer keymodifier, Integer hotkeysignature, Integer hotkeyid);
    // 0 while every registration so far went well; once one failed, the HotKeyError of the latest failure.
    Integer LastError() const { return m_lastError; }

private:
    Integer m_lastError = 0;
};

// Why AddKey failed.
enum HotKeyError : Integer
{
    // Neither X11 nor the offscreen test platform: no system-wide key grab to be had (Wayland).
    HotKeyUnsupportedPlatform = 1,
    HotKeyUnknownKey = 2,
    // The windowing system refused it, mostly because another program holds the same key.
    HotKeyTaken = 3,
};

// "MBSG" gives 0x4D425347: the first character in the highest byte. Only the first four bytes count; a shorter
// text is filled with 0 bytes at its end.
Integer OSTypeFromStringMBS(const String& text);

} // namespace platform
