/*
 * Links the calling thread to one worker thread that drives a libcurl multi handle. Send files the
 * callback under a new number and queues the request; the worker turns queued requests into
 * transfers, runs them and queues each reply under the same number; Deliver then matches replies
 * with callbacks. The callbacks stay with CurlClient, and the two queues are touched only under
 * the mutex.
 */
#include "platform/web/CurlClient.h"

#include <atomic>
#include <csignal>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/StartupError.h"
#include "platform/web/CurlTransfer.h"

namespace hangars::platform {
namespace {

// Only an upper bound: a new request or the end of the game wakes the worker at once.
constexpr int kIdleMilliseconds = 60'000;

// Writing to a connection that the server has dropped must fail, not end the game.
void BlockBrokenPipeSignal() {
    // The mask applies to the calling thread alone, so this has to be called from Run, not from
    // the constructor.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

}  // namespace

class CurlClient::Worker {
public:
    explicit Worker(float timeoutSeconds) : curl_(Library()), timeoutSeconds_(timeoutSeconds) {
        if (curl_.global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK) multi_ = curl_.multi_init();
        if (!multi_) throw StartupError("cannot start the HTTP library");
        // Started last, because Run uses multi_ at once.
        thread_ = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        // The flag must be set before the wakeup, or the worker could go back to sleep; multi_ may
        // be freed only after the thread has ended.
        stopping_ = true;
        curl_.multi_wakeup(multi_);
        thread_.join();
        curl_.multi_cleanup(multi_);
        curl_.global_cleanup();
    }

    void Add(int id, HttpRequest request) {
        const std::lock_guard lock(mutex_);
        requests_.emplace_back(id, std::move(request));
        curl_.multi_wakeup(multi_);
    }

    std::vector<std::pair<int, HttpReply>> TakeReplies() {
        const std::lock_guard lock(mutex_);
        return std::exchange(replies_, {});
    }

private:
    static const CurlLibrary& Library() {
        const CurlLibrary* curl = CurlLibrary::Get();
        if (!curl) throw StartupError("cannot find the HTTP library");
        return *curl;
    }

    struct Running {
        int id = 0;
        std::unique_ptr<CurlTransfer> transfer;
    };

    void Run() {
        BlockBrokenPipeSignal();
        while (!stopping_) {
            StartRequests();
            int count = 0;
            curl_.multi_perform(multi_, &count);
            while (const CURLMsg* done = curl_.multi_info_read(multi_, &count)) {
                // Removing the handle invalidates the message, so its fields are passed on by
                // value first.
                Finish(done->easy_handle, done->data.result);
            }
            // A wakeup sent before this call makes it return at once, so a request queued since
            // StartRequests does not wait out the idle time.
            curl_.multi_poll(multi_, nullptr, 0, kIdleMilliseconds, nullptr);
        }
        while (!running_.empty()) Finish(running_.begin()->first, CURLE_ABORTED_BY_CALLBACK);
    }

    void StartRequests() {
        std::unique_lock lock(mutex_);
        // Takes the whole queue so that transfers are built without the lock and Add is not held
        // up.
        const auto requests = std::exchange(requests_, {});
        lock.unlock();

        for (const auto& [id, request] : requests) {
            auto transfer = std::make_unique<CurlTransfer>(curl_, request, timeoutSeconds_);
            CURL* handle = transfer->Handle();
            // Recorded before it is added, because Finish looks the handle up in running_ even
            // when adding fails.
            running_[handle] = {id, std::move(transfer)};
            if (curl_.multi_add_handle(multi_, handle) != CURLM_OK) Finish(handle, CURLE_FAILED_INIT);
        }
    }

    void Finish(CURL* handle, CURLcode result) {
        // The handle has to leave multi_ before the transfer that owns it is destroyed at the end
        // of this function.
        curl_.multi_remove_handle(multi_, handle);
        const Running ended = std::move(running_.extract(handle).mapped());
        const std::lock_guard lock(mutex_);
        replies_.emplace_back(ended.id, ended.transfer->Finish(result));
    }

    const CurlLibrary& curl_;
    const float timeoutSeconds_;
    CURLM* multi_ = nullptr;
    std::map<CURL*, Running> running_;
    std::atomic<bool> stopping_ = false;

    std::mutex mutex_;  // Guards the two queues.
    std::vector<std::pair<int, HttpRequest>> requests_;
    std::vector<std::pair<int, HttpReply>> replies_;

    std::thread thread_;
};

CurlClient::CurlClient(float timeoutSeconds) : worker_(std::make_unique<Worker>(timeoutSeconds)) {}

CurlClient::~CurlClient() = default;

void CurlClient::Send(HttpRequest request, OnReply onReply) {
    waiting_[nextId_] = std::move(onReply);
    worker_->Add(nextId_++, std::move(request));
}

void CurlClient::Deliver() {
    // The entry leaves waiting_ before its callback runs and no lock is held, so a callback may
    // call Send; that request is answered in a later Deliver.
    for (auto& [id, reply] : worker_->TakeReplies()) waiting_.extract(id).mapped()(std::move(reply));
}

}  // namespace hangars::platform
