/*
 * Builds a platform whose parts read and write the fields of one TestDevice, so a test scripts the
 * machine and sees what the game did as plain data. The parts hold a reference to the device, so
 * what they store there outlives the platform. Web replies and picture answers still under way
 * belong to the parts and vanish with them. Both are held back when asked for and reach their
 * callbacks in a later Deliver.
 */
#include "support/TestDevice.h"

#include <utility>

#include <fmt/core.h>

#include "engine/Clock.h"
#include "platform/Platform.h"
#include "platform/adverts/HouseAdverts.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/store/TestStoreClient.h"

namespace hangars {
namespace {

using namespace platform;

// One of the platform's interfaces, answered from the device's fields.
template <class Interface>
class PartOf : public Interface {
public:
    explicit PartOf(TestDevice& device) : device_(device) {}

protected:
    TestDevice& device_;
};

class MemoryStorage final : public PartOf<SaveStorage> {
public:
    using PartOf::PartOf;

    SaveEntries Read(const std::string& file) override {
        // Looks the file up with find, so that reading an absent one leaves no empty entry on the
        // device.
        const auto found = device_.saveFiles.find(file);
        return found == device_.saveFiles.end() ? SaveEntries() : found->second;
    }

    void Write(const std::string& file, SaveEntries changes) override {
        SaveEntries& entries = device_.saveFiles[file];
        // Merges by tag: with a and b saved, a change to b alone leaves a as it was.
        for (auto& [tag, entry] : changes) entries[tag] = std::move(entry);
    }
};

class MemoryFiles final : public PartOf<Files> {
public:
    using PartOf::PartOf;

    std::string DataFolder() const override { return "/data"; }
    bool Exists(const std::string& path) const override { return device_.files.contains(path); }

    std::optional<std::string> Read(const std::string& path) const override {
        return Exists(path) ? std::optional(device_.files.at(path)) : std::nullopt;
    }

    std::optional<std::string> Write(const std::string& path, std::string_view bytes) override {
        // The returned text is the error and nullopt means success. A full disk leaves an older
        // file at this path untouched.
        if (device_.isDiskFull) return "cannot write " + path + ": No space left on device";
        device_.files[path] = bytes;
        return std::nullopt;
    }
};

class FakeDevice final : public PartOf<Device> {
public:
    using PartOf::PartOf;

    bool IsAndroid() const override { return device_.plugin.has_value(); }
    std::string OperatingSystem() const override { return "Test OS 1.0"; }
    std::string Model() const override { return "Test & Model"; }
    float ScreenDpi() const override { return device_.dpi; }
    Reachability NetworkReachability() const override { return device_.reachability; }
    void KeepScreenAwake(bool awake) override { device_.isScreenKeptAwake = awake; }

    bool Launch(const std::string& url) override {
        device_.openedUrls.push_back(url);
        return true;
    }
};

class ScriptedWeb final : public PartOf<HttpClient> {
public:
    using PartOf::PartOf;
    // Replies that were never delivered leave the count together with their client, so the next
    // game on the device does not wait for them.
    ~ScriptedWeb() override { device_.webRepliesUnderWay -= static_cast<int>(underWay_.size()); }

    void Send(HttpRequest request, OnReply onReply) override {
        // Copied, not moved, since the handler still has to read the request.
        device_.requests.push_back(request);
        std::optional<HttpReply> reply = HttpReply{.error = "Couldn't connect to server"};
        if (device_.web) reply = device_.web(request);
        // With a delay of 0.1 a request sent at 5.0 is due at 5.1. Silence is due only after the
        // time-out, so this must be worked out before the missing reply is filled in below.
        const double due = Clock::Get().realTime + (reply ? device_.webDelay : kTimeoutSeconds);

        if (!reply) reply = HttpReply{.error = "Timeout was reached"};
        // A failed reply without a text of its own gets one from its status: 500 gives "HTTP
        // status 500".
        if (reply->Failed() && reply->error.empty())
            reply->error = fmt::format("HTTP status {}", reply->status);
        // Replies due at the same moment keep the order in which they were sent, since a multimap
        // inserts behind equal keys.
        underWay_.emplace(due, std::pair(std::move(onReply), std::move(*reply)));
        ++device_.webRepliesUnderWay;
    }

    void Deliver() override {
        // The comparison is strict: a reply due exactly now waits until the clock has moved on, so
        // even a delay of 0 never answers at the moment of sending.
        while (!underWay_.empty() && underWay_.begin()->first < Clock::Get().realTime) {
            // The reply leaves the map before its callback runs, because the callback may send
            // another request and so change the map.
            auto [onReply, reply] = std::move(underWay_.extract(underWay_.begin()).mapped());
            --device_.webRepliesUnderWay;
            onReply(std::move(reply));
        }
    }

private:
    std::multimap<double, std::pair<OnReply, HttpReply>> underWay_;  // By the time they are due.
};

// Answers a frame after it was opened, with what the device says.
class ScriptedChooser final : public PartOf<PictureChooser> {
public:
    using PartOf::PartOf;

    void Choose(const std::string& title, OnAnswer onAnswer) override {
        // While one request is open a second is dropped: its title is not recorded and its
        // callback is never called.
        if (onAnswer_) return;
        device_.chooserTitles.push_back(title);
        onAnswer_ = std::move(onAnswer);
    }

    void Deliver() override {
        // The exchange empties onAnswer_ before the call, so the callback can open the chooser
        // again without being turned away.
        if (onAnswer_) std::exchange(onAnswer_, {})(device_.pictureChooser);
    }

private:
    OnAnswer onAnswer_;
};

class RecordedEvents final : public PartOf<EventSink> {
public:
    using PartOf::PartOf;

    DependencyStatus Prepare() override { return device_.analyticsStatus; }
    void Record(const AnalyticsEvent& event) override { device_.events.push_back(event); }
};

class RecordedAnalytics final : public LocalAnalytics {
public:
    // The base is built before device_, so the sink has to take the parameter and not the member.
    RecordedAnalytics(Platform& platform, TestDevice& device)
        : LocalAnalytics(platform, std::make_unique<RecordedEvents>(device)), device_(device) {}

    FetchInfo LastFetch() const override { return device_.fetchInfo.value_or(LocalAnalytics::LastFetch()); }

private:
    TestDevice& device_;
};

}  // namespace

std::unique_ptr<Platform> TestDevice::MakePlatform() {
    // The platform comes first because several parts take it, its executor or its overlay. It
    // lives on the heap, so those references still hold after the pointer is returned.
    auto made = std::make_unique<Platform>();
    made->settings = settings;
    made->installationToken = installationToken;
    made->saves = std::make_unique<SaveFiles>(std::make_unique<MemoryStorage>(*this));
    made->files = std::make_unique<MemoryFiles>(*this);
    made->device = std::make_unique<FakeDevice>(*this);
    made->http = std::make_unique<ScriptedWeb>(*this);
    made->analytics = std::make_unique<RecordedAnalytics>(*made, *this);
    made->store = std::make_unique<TestStoreClient>(*made);
    made->adverts = std::make_unique<HouseAdverts>(made->executor, made->overlay);
    if (plugin) {
        made->java = plugin->MakeBridge(made->executor);
    } else {
        made->pictures = std::make_unique<ScriptedChooser>(*this);
    }
    return made;
}

std::vector<std::string> TestDevice::EventLines() const {
    std::vector<std::string> lines;
    for (const AnalyticsEvent& event : events) {
        std::string& line = lines.emplace_back(event.name);
        for (const EventParameter& parameter : event.parameters) {
            std::visit([&](const auto& value) { line += fmt::format(" {}={}", parameter.name, value); },
                       parameter.value);
        }
    }
    return lines;
}

// The first field of that name wins and case matters. An absent field and an empty one give the
// same answer.
std::string FieldValue(const std::vector<HttpField>& fields, std::string_view name) {
    for (const HttpField& field : fields) {
        if (field.name == name) return field.value;
    }
    return {};
}

}  // namespace hangars
