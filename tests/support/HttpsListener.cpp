/*
 * Runs an HTTPS server on a thread of its own, with a key and certificate made afresh for each
 * listener. A request is converted, recorded and given to the test's handler, all under one mutex,
 * which also guards the closing flag. Address gives a client the port and the certificate it has
 * to trust. The destructor first lets go of the requests that were left unanswered, and then stops
 * the server and joins its thread.
 */
#include "support/HttpsListener.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include <httplib.h>
#include <openssl/pem.h>
#include <openssl/x509v3.h>

namespace hangars {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr long kDaySeconds = 24 * 3600;

using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Certificate = std::unique_ptr<X509, decltype(&X509_free)>;

Certificate SelfSigned(EVP_PKEY* key, const std::string& names) {
    Certificate certificate(X509_new(), X509_free);
    X509* made = certificate.get();
    X509_set_version(made, X509_VERSION_3);
    // Good from a day ago until a day ahead: one made at noon on the 5th holds from noon on the
    // 4th to noon on the 6th, which leaves room for clocks that differ.
    X509_gmtime_adj(X509_getm_notBefore(made), -kDaySeconds);
    X509_gmtime_adj(X509_getm_notAfter(made), kDaySeconds);
    X509_NAME_add_entry_by_txt(X509_get_subject_name(made), "O", MBSTRING_ASC,
                               reinterpret_cast<const unsigned char*>("Test"), -1, -1, 0);
    X509_set_issuer_name(made, X509_get_subject_name(made));
    X509_set_pubkey(made, key);
    X509_EXTENSION* alternatives = X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, names.c_str());
    X509_add_ext(made, alternatives, -1);
    // The certificate took a copy of the extension, so this one is still ours to free.
    X509_EXTENSION_free(alternatives);
    // Comes last, because the signature covers all the fields set above.
    X509_sign(made, key, EVP_sha256());
    return certificate;
}

std::string PemOf(X509* certificate) {
    const std::unique_ptr<BIO, decltype(&BIO_free)> buffer(BIO_new(BIO_s_mem()), BIO_free);
    PEM_write_bio_X509(buffer.get(), certificate);
    char* text = nullptr;
    // The text belongs to the buffer and has no terminating zero, so it is copied by its size
    // before the buffer goes.
    const long size = BIO_get_mem_data(buffer.get(), &text);
    return {text, text + size};
}

platform::HttpRequest Convert(const httplib::Request& received) {
    platform::HttpRequest request{.url = received.target};
    for (const auto& [name, value] : received.headers) request.headers.push_back({name, value});
    // For other methods the parameters stay in the url alone.
    if (received.method != "POST") return request;

    for (const auto& [name, value] : received.params) request.form.push_back({name, value});
    for (const auto& [name, part] : received.files) {
        // A multipart field without a file name is an ordinary form field. There is room for one
        // upload, so of several files the last remains.
        if (part.filename.empty()) {
            request.form.push_back({name, part.content});
        } else {
            request.upload = {name, part.filename, part.content_type, part.content};
        }
    }
    return request;
}

}  // namespace

struct HttpsListener::State {
    State(Handler answer, const std::string& names)
        : handler(std::move(answer)), certificate(SelfSigned(key.get(), names)) {}

    void Serve(const httplib::Request& received, httplib::Response& response) {
        // Held while the handler runs, which keeps the reference into `requests` valid, as no
        // other request can make the vector grow meanwhile. A handler must therefore not call
        // Requests(), which takes the same mutex.
        std::unique_lock lock(mutex);
        const std::optional<platform::HttpReply> reply = handler(requests.emplace_back(Convert(received)));
        // The wait gives the mutex back, so other requests are served while this one hangs until
        // the listener closes.
        if (!reply) return closed.wait(lock, [this] { return isClosing; });

        response.status = reply->status;
        response.set_content(reply->body, "text/plain");
        // A reply of 302 with the body "/next" also gets the header "Location: /next".
        if (reply->status / 100 == 3) response.set_header("Location", reply->body);
    }

    Handler handler;
    // Key, certificate and server must stay in this order: each is built from those before it and
    // destroyed ahead of them.
    Key key{EVP_EC_gen("P-256"), EVP_PKEY_free};
    Certificate certificate;
    httplib::SSLServer server{certificate.get(), key.get()};
    int port = 0;
    std::thread thread;

    std::mutex mutex;
    std::condition_variable closed;
    bool isClosing = false;
    std::vector<platform::HttpRequest> requests;
};

HttpsListener::HttpsListener(Handler handler, const std::string& names)
    : state_(std::make_unique<State>(std::move(handler), names)) {
    State& state = *state_;
    const auto serve = [&state](const httplib::Request& received, httplib::Response& response) {
        state.Serve(received, response);
    };
    state.server.Get(".*", serve).Post(".*", serve);
    state.port = state.server.bind_to_any_port(kLoopback);
    // Thrown before the thread starts, so there is nothing to join.
    if (state.port < 0) throw std::runtime_error("cannot listen on loopback");
    state.thread = std::thread([&state] { state.server.listen_after_bind(); });
    // A server that is not running yet would miss the call to stop.
    while (!state.server.is_running()) std::this_thread::yield();
}

HttpsListener::~HttpsListener() {
    {
        // The flag is set under the mutex so that a request between its check of the flag and its
        // sleep cannot miss the wake-up. Waking comes before the join, since the listening thread
        // does not end until its workers have.
        const std::lock_guard lock(state_->mutex);
        state_->isClosing = true;
    }
    state_->closed.notify_all();
    state_->server.stop();
    state_->thread.join();
}

platform::Settings::Server HttpsListener::Address() const {
    return {.host = kLoopback, .httpPort = state_->port, .certificate = PemOf(state_->certificate.get())};
}

// A copy, so the caller can read it while more requests come in. It includes those left
// unanswered, which are recorded before the handler sees them.
std::vector<platform::HttpRequest> HttpsListener::Requests() const {
    const std::lock_guard lock(state_->mutex);
    return state_->requests;
}

}  // namespace hangars
