/*
 * Prepares a libcurl handle from a request, gathers the body and turns the outcome into an
 * HttpReply. The constructor only sets options; while the owner drives the handle, libcurl passes
 * the body to Receive piece by piece. Finish comes once, after the transfer has ended, because it
 * moves the body out.
 */
#include "platform/web/CurlTransfer.h"

#include <utility>

#include <fmt/core.h>

#include "platform/web/Url.h"

namespace hangars::platform {
namespace {

// 8 shifted left by 20 bits is 8,388,608 bytes, or 8 MiB.
constexpr std::size_t kLargestReply = 8 << 20;
constexpr float kMillisecondsPerSecond = 1000;

}  // namespace

// Redirects are not followed: they could carry the installation's token to another host.
CurlTransfer::CurlTransfer(const CurlLibrary& curl, const HttpRequest& request, float timeoutSeconds)
    : curl_(curl) {
    CURL* handle = Handle();
    curl_.easy_setopt(handle, CURLOPT_URL, request.url.c_str());
    curl_.easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_.easy_setopt(handle, CURLOPT_NOPROXY, "localhost,127.0.0.1,::1");
    curl_.easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // Options travel as variadic arguments, so a number must have exactly the type libcurl reads,
    // here long: 15 seconds become 15000L.
    curl_.easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutSeconds * kMillisecondsPerSecond));
    // On a connection kept from before, libcurl would silently repeat a request that got no answer.
    curl_.easy_setopt(handle, CURLOPT_FORBID_REUSE, 1L);
    // A name lookup that hangs is left to itself rather than waited for.
    curl_.easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
    curl_.easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::Receive);
    curl_.easy_setopt(handle, CURLOPT_WRITEDATA, this);

    if (!request.certificate.empty()) TrustOnly(request.certificate);
    AddHeaders(request.headers);
    if (request.upload) {
        AddMultipartBody(*request.upload, request.form);
    } else if (request.IsPost()) {
        // The encoded text is a temporary that ends with this statement, so libcurl must copy it;
        // CURLOPT_POSTFIELDS would keep only the pointer.
        curl_.easy_setopt(handle, CURLOPT_COPYPOSTFIELDS, EncodeFields(request.form).c_str());
    }
}

HttpReply CurlTransfer::Finish(CURLcode result) {
    // Status stays 0 and any partial body is left out, so Failed() holds.
    if (result != CURLE_OK) return {.error = curl_.easy_strerror(result)};

    long status = 0;
    curl_.easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
    HttpReply reply{.status = static_cast<int>(status), .body = std::move(body_)};
    if (reply.Failed()) reply.error = fmt::format("HTTP status {}", status);
    return reply;
}

std::size_t CurlTransfer::Receive(char* bytes, std::size_t size, std::size_t count, void* transfer) {
    std::string& body = static_cast<CurlTransfer*>(transfer)->body_;
    // Returning anything but the number of bytes handed over ends the transfer with an error, so
    // an oversized body is never delivered cut short.
    if (body.size() + size * count > kLargestReply) return CURL_WRITEFUNC_ERROR;
    body.append(bytes, size * count);
    return size * count;
}

void CurlTransfer::TrustOnly(std::string certificate) {
    // Copied by libcurl, as certificate ends with this function.
    curl_blob blob{certificate.data(), certificate.size(), CURL_BLOB_COPY};
    curl_.easy_setopt(Handle(), CURLOPT_CAINFO_BLOB, &blob);
    // Clears the default bundle and directory, which would otherwise be accepted beside the given
    // certificate.
    curl_.easy_setopt(Handle(), CURLOPT_CAINFO, static_cast<const char*>(nullptr));
    curl_.easy_setopt(Handle(), CURLOPT_CAPATH, static_cast<const char*>(nullptr));
}

void CurlTransfer::AddHeaders(const std::vector<HttpField>& headers) {
    for (const HttpField& header : headers) {
        const std::string line = header.name + ": " + header.value;
        // Appending returns the head of the list. Ownership is released first so that reset does
        // not free the list just extended.
        headers_.reset(curl_.slist_append(headers_.release(), line.c_str()));
    }
    curl_.easy_setopt(Handle(), CURLOPT_HTTPHEADER, headers_.get());
}

void CurlTransfer::AddMultipartBody(const HttpUpload& upload, const std::vector<HttpField>& form) {
    parts_.reset(curl_.mime_init(Handle()));
    const auto addPart = [this](const std::string& name, const std::string& bytes) {
        curl_mimepart* part = curl_.mime_addpart(parts_.get());
        curl_.mime_name(part, name.c_str());
        // With an explicit size, the bytes may contain zeros.
        curl_.mime_data(part, bytes.data(), bytes.size());
        return part;
    };

    curl_mimepart* file = addPart(upload.field, upload.bytes);
    curl_.mime_filename(file, upload.fileName.c_str());
    curl_.mime_type(file, upload.contentType.c_str());
    for (const HttpField& field : form) addPart(field.name, field.value);
    curl_.easy_setopt(Handle(), CURLOPT_MIMEPOST, parts_.get());
}

}  // namespace hangars::platform
