#include <csignal>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <toml++/toml.h>

#include "server/Shell.h"
#include "server/config/Files.h"

namespace hangars::server {
namespace {

using testing::HasSubstr;

// The real hangars-server, on free ports.
class ServerProgram : public testing::Test {
protected:
    ~ServerProgram() override {
        if (log_) Stop(SIGKILL);
    }

    std::string Command(const std::string& flags) const {
        return fmt::format("'{}' --data-dir {} {}", HANGARS_SERVER, folder / "data", flags);
    }

    void Start() {
        log_ = popen(("echo $$; exec " + Command("--port 0 --http-port 0")).c_str(), "r");
        process_ = std::stoi(ReadLine());
        ASSERT_THAT(ReadLine(), HasSubstr("listening on 127.0.0.1"));
    }

    // Returns the status as waitpid gives it.
    int Stop(int signal) {
        kill(process_, signal);
        while (!ReadLine().empty()) continue;
        return pclose(std::exchange(log_, nullptr));
    }

    int Port(const char* key) const {
        return toml::parse_file(folder / "data/client.toml")["server"][key].value_or(0);
    }

    const ScratchFolder folder;

private:
    std::string ReadLine() {
        std::array<char, BUFSIZ> line{};
        return std::fgets(line.data(), line.size(), log_) ? line.data() : "";
    }

    std::FILE* log_ = nullptr;
    pid_t process_ = 0;
};

TEST_F(ServerProgram, CurlReachesItWithItsCertificateAndSigtermStopsItCleanly) {
    MakePrivateFolder(folder / "data");
    WriteFile(folder / "data/server.toml", "info.english.title = 'Welcome aboard'", Readers::OwnerOnly);
    Start();
    EXPECT_THAT(Curl(fmt::format("--cacert {} https://localhost:{}/varnholt/get_info.php",
                                 folder / "data/server.crt", Port("http_port")))
                    .output,
                HasSubstr("Welcome aboard"));
    EXPECT_EQ(Stop(SIGTERM), 0);
}

TEST_F(ServerProgram, WhatKeepsItFromStartingIsSaidInOneLine) {
    Start();
    WriteFile(folder / "bad.toml", "login.user_limit = -1", Readers::OwnerOnly);
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("--port {} --http-port 0", Port("port")), "in use"},
        {fmt::format("--port 0 --http-port {}", Port("http_port")), "in use"},
        {"--config " + folder / "bad.toml", "bad.toml: login.user_limit must be"},
        {"--config " + folder / "none.toml", "none.toml: No such file"},
        {"--listen everywhere", "not an IP address"},
        {"--port 70000", "--port"},
        {"--fast", "--fast"},
    };
    for (const auto& [flags, message] : cases) {
        const CommandResult result = RunCommand(Command(flags));
        EXPECT_EQ(result.exitCode, 1) << flags;
        EXPECT_THAT(result.output,
                    testing::AllOf(testing::MatchesRegex("hangars-server: [^\n]*\n"), HasSubstr(message)));
    }
}

}  // namespace
}  // namespace hangars::server
