#include "sdl_audio_api.h"

#include <QLibrary>

#include <optional>

namespace tumblekast {

namespace {

// ALSA's complaints (a dozen lines when there is no sound card) and SDL's
// own log go nowhere: the game reports nothing about its sound, and the
// standard error stays the game's, whichever thread writes to it.
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) { }
void ignoreSdlLog(void*, int, SDL_LogPriority, const char*) { }

// SDL loads the same ALSA library when it looks for a device, and so finds
// the handler in place.
void silenceAlsa()
{
    using SetHandler = int (*)(decltype(&ignoreAlsaError));
    QLibrary alsa(QStringLiteral("asound"), 2);
    alsa.setLoadHints(QLibrary::PreventUnloadHint);
    if (const auto setHandler = reinterpret_cast<SetHandler>(alsa.resolve("snd_lib_error_set_handler")))
        setHandler(&ignoreAlsaError);
}

template<typename Function>
bool resolve(QLibrary& library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

std::optional<SdlAudioApi> loadApi()
{
    QLibrary library(QStringLiteral("SDL2-2.0"), 0);
    library.setLoadHints(QLibrary::PreventUnloadHint);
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
    decltype(&SDL_LogSetOutputFunction) setLogOutput = nullptr;
    if (!complete || !resolve(library, "SDL_LogSetOutputFunction", setLogOutput))
        return std::nullopt;
    setLogOutput(&ignoreSdlLog, nullptr);
    silenceAlsa();
    return api;
}

}

// The libraries stay loaded to the end of the program, even as Qt unloads
// what it loaded on the way out: the device's thread and SDL's audio thread
// may still run in SDL then, and ALSA keeps its handler.
const SdlAudioApi* SdlAudioApi::load()
{
    static const std::optional<SdlAudioApi> api = loadApi();
    return api ? &*api : nullptr;
}

}
