/*
 * Looks up libcurl's functions by name at run time and keeps them in one table, through which the
 * HTTP client makes its calls.
 */
#include "platform/web/CurlLibrary.h"

#include <optional>

#include "engine/LoadedLibrary.h"

namespace hangars::platform {
namespace {

// The versioned name, since on Linux the bare libcurl.so usually comes only with development
// packages.
constexpr const char* kLibrary = "libcurl.so.4";

// Pairs each symbol with the pointer it fills. A function added to the struct needs its line here
// too, or its pointer stays null.
std::optional<CurlLibrary> Load() {
    LoadedLibrary library(kLibrary);
    CurlLibrary curl;
    library.Find("curl_global_init", curl.global_init);
    library.Find("curl_global_cleanup", curl.global_cleanup);
    library.Find("curl_easy_init", curl.easy_init);
    library.Find("curl_easy_cleanup", curl.easy_cleanup);
    library.Find("curl_easy_setopt", curl.easy_setopt);
    library.Find("curl_easy_getinfo", curl.easy_getinfo);
    library.Find("curl_easy_strerror", curl.easy_strerror);
    library.Find("curl_slist_append", curl.slist_append);
    library.Find("curl_slist_free_all", curl.slist_free_all);
    library.Find("curl_mime_init", curl.mime_init);
    library.Find("curl_mime_free", curl.mime_free);
    library.Find("curl_mime_addpart", curl.mime_addpart);
    library.Find("curl_mime_name", curl.mime_name);
    library.Find("curl_mime_data", curl.mime_data);
    library.Find("curl_mime_filename", curl.mime_filename);
    library.Find("curl_mime_type", curl.mime_type);
    library.Find("curl_multi_init", curl.multi_init);
    library.Find("curl_multi_cleanup", curl.multi_cleanup);
    library.Find("curl_multi_add_handle", curl.multi_add_handle);
    library.Find("curl_multi_remove_handle", curl.multi_remove_handle);
    library.Find("curl_multi_perform", curl.multi_perform);
    library.Find("curl_multi_info_read", curl.multi_info_read);
    library.Find("curl_multi_poll", curl.multi_poll);
    library.Find("curl_multi_wakeup", curl.multi_wakeup);
    if (!library.KeepIfComplete()) return std::nullopt;
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::Get() {
    // A local static is initialized once even if threads arrive together. A failed load is
    // remembered as well, so later calls return null without another try.
    static const std::optional<CurlLibrary> library = Load();
    return library ? &*library : nullptr;
}

}  // namespace hangars::platform
