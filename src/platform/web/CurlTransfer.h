/*
 * Ties a libcurl handle to the memory it refers to, from the prepared request to the finished
 * reply.
 */
#pragma once

#include <memory>

#include "platform/web/CurlLibrary.h"
#include "platform/web/HttpClient.h"

namespace hangars::platform {

// One request as libcurl sees it, with everything that its handle points to. Owned by the CurlClient.
class CurlTransfer {
public:
    CurlTransfer(const CurlLibrary& curl, const HttpRequest& request, float timeoutSeconds);

    // The handle holds a pointer to this object for Receive, so the object must stay at one
    // address.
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

    // Must stay first, since the initializers below use it. handle_ stays last, so it is destroyed
    // before the headers and parts it points to.
    const CurlLibrary& curl_;
    std::string body_;
    Owned<curl_slist> headers_{nullptr, curl_.slist_free_all};
    Owned<curl_mime> parts_{nullptr, curl_.mime_free};
    Owned<CURL> handle_{curl_.easy_init(), curl_.easy_cleanup};
};

}  // namespace hangars::platform
