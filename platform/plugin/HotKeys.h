#pragma once

#include "platform/core/Types.h"

#include <memory>

namespace platform {

class HotKeyService;

// Receives the application's events once listening. The program subclasses it and overrides
// Event_HotKeyPressed, which runs on the main thread with the pressed hot key's id as its second argument.
class CarbonApplicationEventsMBS
{
public:
    CarbonApplicationEventsMBS() = default;
    virtual ~CarbonApplicationEventsMBS();
    CarbonApplicationEventsMBS(const CarbonApplicationEventsMBS&) = delete;
    CarbonApplicationEventsMBS& operator=(const CarbonApplicationEventsMBS&) = delete;

    void Listen();

    // Called by the hot key service; runs the handler through the exception helper.
    void RaiseHotKeyPressed(Integer first, Integer id);

protected:
    virtual void Event_HotKeyPressed(Integer first, Integer id);

private:
    bool m_listening = false;
};

// System-wide hot keys. Key codes are macOS virtual key codes (6 = Z, 7 = X), modifiers Carbon masks (cmdKey 256
// is Control, optionKey 2048 is Alt). Registrations last until the object is released.
class CarbonHotKeyMBS
{
public:
    CarbonHotKeyMBS();
    ~CarbonHotKeyMBS();
    CarbonHotKeyMBS(const CarbonHotKeyMBS&) = delete;
    CarbonHotKeyMBS& operator=(const CarbonHotKeyMBS&) = delete;

    void AddKey(Integer keycode, Integer keymodifier, Integer hotkeysignature, Integer hotkeyid);
    // 0 while every registration so far went well; non-zero once any failed.
    Integer LastError() const { return m_lastError; }

private:
    struct Registration;
    std::unique_ptr<Registration> m_registrations;
    Integer m_lastError = 0;
};

// "MBSG" gives 0x4D425347: the first character in the highest byte.
Integer OSTypeFromStringMBS(const String& text);

} // namespace platform
