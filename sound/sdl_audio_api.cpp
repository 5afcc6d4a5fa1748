#include "sdl_audio_api.h"

#include <QLibrary>

#include <optional>

namespace tumblekast {

namespace {

template<typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SdlAudioApi> loadApi()
{
    QLibrary library(QStringLiteral("SDL2-2.0"), 0);
    if (!library.load())
        return std::nullopt;
    SdlAudioApi api;
    const bool complete = resolve(library, "SDL_SetHint", api.SetHint)
        && resolve(library, "SDL_InitSubSystem", api.InitSubSystem)
        && resolve(library, "SDL_QuitSubSystem", api.QuitSubSystem)
        && resolve(library, "SDL_OpenAudioDevice", api.OpenAudioDevice)
        && resolve(library, "SDL_CloseAudioDevice", api.CloseAudioDevice)
        && resolve(library, "SDL_PauseAudioDevice", api.PauseAudioDevice)
        && resolve(library, "SDL_GetAudioDeviceStatus", api.GetAudioDeviceStatus)
        && resolve(library, "SDL_TLSCleanup", api.TLSCleanup);
    if (!complete)
        return std::nullopt;
    return api;
}

}

// The library stays loaded to the end of the program: SDL's audio thread
// runs from it.
const SdlAudioApi* SdlAudioApi::load()
{
    static const std::optional<SdlAudioApi> api = loadApi();
    return api ? &*api : nullptr;
}

}
