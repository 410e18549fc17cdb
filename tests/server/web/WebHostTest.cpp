/*
 * Runs the web host on real loopback ports and talks to it through curl, plain sockets and
 * OpenSSL, so the checks see what a client on the wire would see. The fixture builds one WebHost
 * on a port that the system picks and writes its certificate where curl can read it. Tests about
 * limits rebuild that host with smaller settings or open a TlsPort of their own, crowd it with
 * silent connections from other loopback addresses, and check who is hung up on, who is still
 * served and what is logged.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <openssl/ssl.h>

#include "server/Shell.h"
#include "server/config/Certificate.h"
#include "server/config/Files.h"
#include "server/support/LogCapture.h"
#include "server/web/Descriptor.h"
#include "server/web/TlsPort.h"
#include "server/web/WebFixture.h"
#include "server/web/WebHost.h"
#include "support/TempFolder.h"

namespace hangars::server {
namespace {

using testing::HasSubstr;

// A connection that says nothing, from another loopback address than curl's.
Descriptor ConnectSilently(int port, const char* address = "127.0.0.2") {
    Descriptor peer(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // Port 0 leaves the source port to the system, so many peers can share one address. The bind
    // has to come before the connect, which would otherwise pick the source address itself.
    const sockaddr_in from{AF_INET, 0, {inet_addr(address)}};
    const sockaddr_in to{AF_INET, htons(port), {inet_addr("127.0.0.1")}};
    EXPECT_EQ(bind(peer.Get(), reinterpret_cast<const sockaddr*>(&from), sizeof from), 0);
    EXPECT_EQ(connect(peer.Get(), reinterpret_cast<const sockaddr*>(&to), sizeof to), 0);
    return peer;
}

// Whether the port hangs up on a silent peer within a few seconds.
bool HangsUp(const Descriptor& peer) {
    // Without a limit, a port that keeps the connection would block the read for good. With it,
    // the read gives -1 after five seconds, while a hang-up gives 0.
    const timeval patience{.tv_sec = 5, .tv_usec = 0};
    setsockopt(peer.Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    char byte = 0;
    return read(peer.Get(), &byte, 1) == 0;
}

// Whether a silent connection is still served: its handshake goes through.
bool ShakesHands(const Descriptor& peer) {
    // A client context made this way does not verify the server's certificate, so the test's own
    // one needs no trust here.
    const std::unique_ptr<SSL_CTX, decltype(&SSL_CTX_free)> context(SSL_CTX_new(TLS_client_method()),
                                                                    SSL_CTX_free);
    const std::unique_ptr<SSL, decltype(&SSL_free)> tls(SSL_new(context.get()), SSL_free);
    SSL_set_fd(tls.get(), peer.Get());
    return SSL_connect(tls.get()) == 1;
}

class WebHostTest : public WebFixture {
protected:
    WebHostTest() {
        // Port 0 asks for any free port, so it has to be set before the host is built; Url() then
        // asks the host which one it got.
        settings.network.httpPort = 0;
        host.emplace(settings, certificate, api, clock);
        WriteFile(folder / "crt", certificate.certificatePem, Readers::Everybody);
    }

    // The single quotes keep the shell from cutting the command at the & of a query.
    std::string Url(const std::string& path) {
        return fmt::format("'https://localhost:{}{}'", host->Port(), path);
    }

    // The body, a blank and the status.
    std::string AsAnn(const std::string& path, const std::string& options = "") {
        // The doubled braces come out of fmt as single ones, which curl replaces with the status:
        // a body of "saved" gives "saved 200".
        return Curl(fmt::format("--cacert {} -H '{}: {}' -w ' %{{http_code}}' {} {}", folder / "crt",
                                kTokenHeader, kAnnsToken, options, Url(path)))
            .output;
    }

    // The file name is the same in each call, so the path stands for the latest content only.
    std::string FileHolding(const std::string& content) {
        WriteFile(folder / "file", content, Readers::OwnerOnly);
        return folder / "file";
    }

    void ExpectToServe() { EXPECT_THAT(AsAnn("/pelmora/get_rank_list.php?s=0&t=co"), HasSubstr(bob)); }

    const TempFolder folder;
    // Declared before the host, and so destroyed after it.
    const Certificate certificate = Certificate::Make();
    std::optional<WebHost> host;
};

TEST_F(WebHostTest, CurlSendsFormsUploadsAndCredentialsOverTls) {
    // curl joins the two fields with & into one POST body and percent-encodes only what follows
    // "n=", so the name tests the decoding of UTF-8 and of a space.
    EXPECT_EQ(AsAnn("/pelmora/update_pinfo.php", "-d i=" + ann + " --data-urlencode 'n=飛行 Ann'"),
              R"({"updated":"1"} 200)");
    EXPECT_EQ(Get(ann).nickname, "飛行 Ann");

    EXPECT_EQ(AsAnn("/pelmora/save_photo.php",
                    fmt::format("-F photo=@{} -F pid={} -F npid=1", FileHolding(Photo()), ann)),
              "saved 200");
    EXPECT_EQ(AsAnn("/pelmora/photo/" + ann + "_1.png"), Photo() + " 200");

    EXPECT_EQ(AsAnn("/pelmora/pcoins_android.php", "-u user:password -d pid=" + ann),
              R"({"status":"invalid"} 200)");
    EXPECT_THAT(AsAnn("/varnholt/ludo_privacypolicy.htm"), HasSubstr("What the server keeps"));

    // This is curl's exit code for a certificate that it cannot verify. The call goes without
    // --cacert, unlike those of AsAnn().
    constexpr int kCertificateNotTrusted = 60;
    EXPECT_EQ(Curl(Url("/store/products")).exitCode, kCertificateNotTrusted);
}

TEST_F(WebHostTest, OversizedAndMalformedRequestsCostOnlyTheirOwnConnection) {
    const std::string big(400'000, 'a');
    const std::string multipart = "-H 'Content-Type: multipart/form-data; boundary=b' --data-binary @";
    // The name stands in the part's own header line, so a long one makes that header long while
    // the body stays a single x.
    const auto partNamed = [](const std::string& name) {
        return "--b\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\nx\r\n--b--\r\n";
    };
    // The options end in @, and the path of a file with the content is put right behind it. In
    // turn this swells an upload of known length, a chunked one, a request header, the digits of a
    // range and the header of a part.
    const std::pair<std::string, std::string> cases[] = {
        {"-F photo=@", big},
        {"-H 'Transfer-Encoding: chunked' -F photo=@", big},
        {"-d x -H @", "X-Long: " + big},
        {"-d x -H @", "Range: bytes=" + std::string(8000, '9') + "-"},
        {multipart, partNamed(big.substr(0, 8000))},
        {multipart, partNamed(big.substr(0, 200'000))},
    };
    for (const auto& [options, content] : cases) {
        // Any refusal will do: an error status, or a dropped connection, for which curl prints
        // 000.
        EXPECT_THAT(AsAnn("/pelmora/save_photo.php", options + FileHolding(content)),
                    testing::Not(testing::EndsWith("200")));
    }
    // Plain HTTP to a port that expects TLS. Its result does not matter, only that the port serves
    // the next request.
    Curl(fmt::format("http://localhost:{}/", host->Port()));
    ExpectToServe();
}

TEST_F(WebHostTest, ACrowdOfSilentConnectionsHoldsUpNeitherOthersNorTheShutdown) {
    constexpr int kCrowd = 300;
    std::vector<Descriptor> crowd;
    crowd.reserve(kCrowd);
    for (int i = 0; i < kCrowd; ++i) crowd.push_back(ConnectSilently(host->Port()));
    ExpectToServe();
    // The crowd is still connected here, so a shutdown that waited for its peers would hang the
    // test.
    host.reset();
}

TEST_F(WebHostTest, AFullPortMakesRoomForAnAddressThatHoldsFewer) {
    settings.web.maxConnections = 6;
    settings.web.connectionsPerAddress = 3;
    host.emplace(settings, certificate, api, clock);
    std::vector<Descriptor> crowd;
    // Two addresses with three connections each take all six places, and each address is then at
    // its own limit.
    for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
        for (int i = 0; i < 3; ++i) crowd.push_back(ConnectSilently(host->Port(), address));
    }
    char byte = 0;
    // The temporary peer lives until the whole expression ends, so its socket is still open during
    // the read, and the 0 can only come from the port's side.
    EXPECT_EQ(read(ConnectSilently(host->Port(), "127.0.0.3").Get(), &byte, 1), 0);

    // curl's address holds no silent connection, so a place has to be freed for it.
    ExpectToServe();
    ExpectToServe();
    host.reset();
}

// Ending another connection for it would only move the crowd from one address to the other.
TEST_F(WebHostTest, AFullPortRefusesANewcomerWhoseAddressHoldsAsManyAsTheBusiest) {
    LogCapture log;
    std::vector<Descriptor> crowd;
    {
        const TlsPort port(
            "127.0.0.1", 0, certificate, {.time = std::chrono::hours(1), .bytes = 1}, [](TlsStream&) {},
            {.connections = 4, .connectionsPerAddress = 3}, clock);
        for (const char* address : {"127.0.0.2", "127.0.0.3"}) {
            for (int i = 0; i < 2; ++i) crowd.push_back(ConnectSilently(port.Number(), address));
        }

        EXPECT_TRUE(HangsUp(ConnectSilently(port.Number(), "127.0.0.3")));
        for (const Descriptor& peer : crowd) EXPECT_TRUE(ShakesHands(peer));
    }
    // Read after the port is gone. ElementsAre allows no further line, so a logged drop of one of
    // the crowd would fail here too.
    EXPECT_THAT(log.TakeLines(),
                testing::ElementsAre("127.0.0.3: web port: refused a connection: every connection is taken"));
}

TEST_F(WebHostTest, ASilentPeerIsDroppedWhenItsTimeIsUp) {
    using std::chrono::milliseconds;
    // The second case leaves an hour for the whole and cuts only the head's time, so each of the
    // two limits has to work without the other.
    const TlsStream::Allowance cases[] = {
        {.time = milliseconds(1), .bytes = 1},
        {.time = std::chrono::hours(1), .bytes = 1, .headTime = milliseconds(1)},
    };
    for (const TlsStream::Allowance& allowance : cases) {
        const TlsPort port(
            "127.0.0.1", 0, certificate, allowance, [](TlsStream&) {},
            {.connections = 1, .connectionsPerAddress = 1}, clock);
        char byte = 0;
        EXPECT_EQ(read(ConnectSilently(port.Number()).Get(), &byte, 1), 0);
    }
}

TEST_F(WebHostTest, AnIpv4PeerOfAPortThatListensOnIpv6IsKnownByItsIpv4Address) {
    LogCapture log;
    {
        const TlsPort port(
            "::", 0, certificate, {.time = std::chrono::hours(1), .bytes = 1}, [](TlsStream&) {},
            {.connections = 8, .connectionsPerAddress = 1}, clock);
        const Descriptor first = ConnectSilently(port.Number());
        char byte = 0;
        EXPECT_EQ(read(ConnectSilently(port.Number()).Get(), &byte, 1), 0);
    }
    EXPECT_THAT(log.TakeLines(),
                testing::Contains(
                    "127.0.0.2: web port: refused a connection: too many connections from this address"));
}

TEST_F(WebHostTest, APortInUseIsReportedInOneLine) {
    // The fixture's host still listens on this port, so the second host cannot have it.
    settings.network.httpPort = host->Port();
    EXPECT_THAT([&] { WebHost second(settings, certificate, api, clock); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(fmt::format(
                    "cannot listen on 127.0.0.1 port {}: Address already in use", host->Port()))));
}

}  // namespace
}  // namespace hangars::server
