#include "server/Host.h"

#include <sys/resource.h>

#include "server/config/ServerSettings.h"

namespace hangars::server {
namespace {

constexpr int kTickMilliseconds = 50;

// Every player is a file descriptor, and the usual soft limit is about a thousand.
void AllowAllFileDescriptors() {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return;
    limit.rlim_cur = limit.rlim_max;
    setrlimit(RLIMIT_NOFILE, &limit);
}

}  // namespace

Host::Host(const ServerSettings& settings, const std::string& certificatePem,
           const std::string& privateKeyPem, Accounts& accounts, const Clock& clock, Random& random)
    : listener_(settings.network.listen, settings.network.port, certificatePem, privateKeyPem),
      jobs_([this](std::function<void()> completion) { listener_.Post(std::move(completion)); }),
      server_(settings, listener_, jobs_, accounts, clock, random) {
    AllowAllFileDescriptors();
    listener_.StopOnSignals();
}

void Host::Run() {
    listener_.Run(kTickMilliseconds, [this] { server_.Tick(); });
}

}  // namespace hangars::server
