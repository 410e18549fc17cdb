#include "server/Host.h"

#include <algorithm>

#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

constexpr int kTickMilliseconds = 50;

// Besides the connections: the database, the listeners, the log and the like.
constexpr rlim_t kOtherFiles = 64;

// Every connection is a file descriptor, and a web connection two, and the usual soft limit is about a
// thousand. The hard limit is as far as a process may go by itself.
void AllowFileDescriptors(const ServerSettings& settings) {
    const auto needed = static_cast<rlim_t>(settings.network.maxConnections) +
                        2 * static_cast<rlim_t>(settings.web.maxConnections) + kOtherFiles;
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    if (limit.rlim_cur >= needed) return;
    const rlimit raised{.rlim_cur = std::min(needed, limit.rlim_max), .rlim_max = limit.rlim_max};
    if (setrlimit(RLIMIT_NOFILE, &raised) == 0) limit = raised;
    if (limit.rlim_cur < needed) {
        spdlog::warn("the limit of open files is {}, below the {} that the settings of connections need",
                     limit.rlim_cur, needed);
    }
}

}  // namespace

Host::Host(const ServerSettings& settings, const std::string& certificatePem,
           const std::string& privateKeyPem, Accounts& accounts, const Clock& clock, Random& random)
    : listener_(settings.network.listen, settings.network.port, certificatePem, privateKeyPem,
                settings.network.handshakeTimeout),
      jobs_([this](std::function<void()> completion) { listener_.Post(std::move(completion)); }),
      server_(settings, listener_, jobs_, accounts, clock, random) {
    AllowFileDescriptors(settings);
    listener_.StopOnSignals();
}

void Host::Run() {
    listener_.Run(kTickMilliseconds, [this] { server_.Tick(); });
}

}  // namespace hangars::server
