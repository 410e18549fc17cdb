#include "platform/web/CurlLibrary.h"

#include <optional>

#include <SDL.h>

namespace hangars::platform {
namespace {

constexpr const char* kLibrary = "libcurl.so.4";

template <typename Function>
bool Find(void* library, const char* name, Function*& function) {
    function = reinterpret_cast<Function*>(SDL_LoadFunction(library, name));
    return function != nullptr;
}

std::optional<CurlLibrary> Load() {
    void* library = SDL_LoadObject(kLibrary);
    if (!library) return std::nullopt;
    CurlLibrary curl;
    const bool found =
        Find(library, "curl_global_init", curl.global_init) &&
        Find(library, "curl_global_cleanup", curl.global_cleanup) &&
        Find(library, "curl_easy_init", curl.easy_init) &&
        Find(library, "curl_easy_cleanup", curl.easy_cleanup) &&
        Find(library, "curl_easy_setopt", curl.easy_setopt) &&
        Find(library, "curl_easy_getinfo", curl.easy_getinfo) &&
        Find(library, "curl_easy_strerror", curl.easy_strerror) &&
        Find(library, "curl_slist_append", curl.slist_append) &&
        Find(library, "curl_slist_free_all", curl.slist_free_all) &&
        Find(library, "curl_mime_init", curl.mime_init) && Find(library, "curl_mime_free", curl.mime_free) &&
        Find(library, "curl_mime_addpart", curl.mime_addpart) &&
        Find(library, "curl_mime_name", curl.mime_name) && Find(library, "curl_mime_data", curl.mime_data) &&
        Find(library, "curl_mime_filename", curl.mime_filename) &&
        Find(library, "curl_mime_type", curl.mime_type) &&
        Find(library, "curl_multi_init", curl.multi_init) &&
        Find(library, "curl_multi_cleanup", curl.multi_cleanup) &&
        Find(library, "curl_multi_add_handle", curl.multi_add_handle) &&
        Find(library, "curl_multi_remove_handle", curl.multi_remove_handle) &&
        Find(library, "curl_multi_perform", curl.multi_perform) &&
        Find(library, "curl_multi_info_read", curl.multi_info_read) &&
        Find(library, "curl_multi_poll", curl.multi_poll) &&
        Find(library, "curl_multi_wakeup", curl.multi_wakeup);
    if (found) return curl;
    SDL_UnloadObject(library);
    return std::nullopt;
}

}  // namespace

// The library stays for as long as the process, as it would have had the game been linked with it.
const CurlLibrary* CurlLibrary::Get() {
    static const std::optional<CurlLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace hangars::platform
