#pragma once

#include "platform/core/Files.h"
#include "platform/core/Types.h"

#include <memory>
#include <vector>

// One line of the settings file that the reader accepted.
class directiveClass
{
public:
    platform::String text; // everything after the line's first blank
    platform::String name; // between the leading "#" and the first blank, lower-cased
};

// The application-wide values: one of each for the whole process, read and written directly by the application
// object, the control panel, the tint drawing, the hot key handler and the settings file. All on the main thread.
namespace SettingsModule {
inline platform::String TintName;
inline platform::String TintState;
// Slot 0 is never read; the directives of the one reading stand from index 1 on.
inline std::vector<std::shared_ptr<directiveClass>> Directives;
inline platform::Integer Darkness = 0;
inline platform::Color MyTintColor = 0;
inline platform::Integer PanelTop = 0;
inline platform::Integer PanelLeft = 0;
inline platform::Integer HotKeyMode = 0;

// Gives Directives its start value: one empty slot.
void InitializeValues();

bool ReadDirectives(const std::shared_ptr<platform::FolderItem>& file);
void LoadSettings();
void SaveSettings();
} // namespace SettingsModule
