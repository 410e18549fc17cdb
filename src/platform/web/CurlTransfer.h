#pragma once

#include <memory>

#include <curl/curl.h>

#include "platform/web/HttpClient.h"

namespace hangars::platform {

// One request as libcurl sees it, with everything that its handle points to. Owned by the CurlClient.
class CurlTransfer {
public:
    CurlTransfer(const HttpRequest& request, float timeoutSeconds);

    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* Handle() const { return handle_.get(); }
    HttpReply Finish(CURLcode result);

private:
    template <typename T>
    using Owned = std::unique_ptr<T, void (*)(T*)>;

    static std::size_t Receive(char* bytes, std::size_t size, std::size_t count, void* transfer);

    void TrustOnly(std::string certificate);
    void AddHeaders(const std::vector<HttpField>& headers);
    void AddMultipartBody(const HttpUpload& upload, const std::vector<HttpField>& form);

    std::string body_;
    Owned<curl_slist> headers_{nullptr, curl_slist_free_all};
    Owned<curl_mime> parts_{nullptr, curl_mime_free};
    Owned<CURL> handle_{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace hangars::platform
