#pragma once

#include <SDL.h>

namespace tumblekast {

// The few SDL functions the sound effects use, looked up in the SDL library
// when the first sound is played rather than linked into the program: SDL
// brings some forty audio and display libraries of its own, and loading them
// all at start delays the window by more than the rest of the game's set-up.
// Tests hand the sink a table of their own, to play a device that fails.
struct SdlAudioApi {
    decltype(&SDL_SetHint) SetHint = nullptr;
    decltype(&SDL_InitSubSystem) InitSubSystem = nullptr;
    decltype(&SDL_QuitSubSystem) QuitSubSystem = nullptr;
    decltype(&SDL_OpenAudioDevice) OpenAudioDevice = nullptr;
    decltype(&SDL_CloseAudioDevice) CloseAudioDevice = nullptr;
    decltype(&SDL_PauseAudioDevice) PauseAudioDevice = nullptr;
    decltype(&SDL_GetAudioDeviceStatus) GetAudioDeviceStatus = nullptr;
    decltype(&SDL_TLSCleanup) TLSCleanup = nullptr;

    // The functions of the SDL 2 library found on the system, loaded once;
    // nothing when it is missing or lacks one of them.
    static const SdlAudioApi* load();
};

}
