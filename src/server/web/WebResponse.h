/*
 * Holds a status, a content type and a body, with two helpers that fill them in for plain text and
 * for JSON.
 */
#pragma once

#include <string>
#include <utility>

namespace hangars::server {

// The web API's answer, apart from how it travels.
struct WebResponse {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kUnauthorized = 401;
    static constexpr int kForbidden = 403;
    static constexpr int kNotFound = 404;
    static constexpr int kWrongMethod = 405;
    static constexpr int kConflict = 409;
    static constexpr int kTooLarge = 413;
    static constexpr int kWrongType = 415;
    static constexpr int kUnavailable = 503;

    // A response built without a status, as in GetPhoto, counts as a success.
    int status = kOk;
    std::string contentType;
    std::string body;

    // The braces fill the members in the order of their declaration, so reordering those means
    // changing both helpers.
    static WebResponse Text(std::string text, int status = kOk) {
        return {status, "text/plain; charset=utf-8", std::move(text)};
    }
    // Takes JSON that is already serialised and does not check it.
    static WebResponse Json(std::string json, int status = kOk) {
        return {status, "application/json", std::move(json)};
    }
};

}  // namespace hangars::server
