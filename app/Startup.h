#pragma once

#include "platform/core/Types.h"

#include <exception>

// The process from its entry to its exit status, step by step.
platform::Integer Main();
void DefineClasses();
void RunApplication();
void InitApplication();
void LoadPluginEntryPoints();
void CreateAppObject();
void RegisterAppMenuHandlers();
void ReleaseModuleGlobals();
void DefaultWindowCallback();
void OpenControlPanel();
std::exception_ptr ExceptionHelper(void (*function)(void*), void* argument);
