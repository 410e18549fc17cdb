/*
 * Runs the picture choosers against a private session bus. The fixture starts a dbus-daemon and
 * points DBUS_SESSION_BUS_ADDRESS at it, so whatever then opens the user's bus by that variable
 * lands there. Serve puts the portal object on that bus and answers from a thread, using the
 * fixture's code and uri and recording the title and filters it was asked with. A test must
 * therefore set its answer before it calls Ask. Until Serve runs the bus has no portal, which the
 * second test uses to reach the zenity script.
 */
#include <cstdlib>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <unistd.h>

#include "platform/device/DesktopPictureChooser.h"
#include "platform/device/PortalChooser.h"
#include "support/TempFolder.h"

extern char** environ;

namespace hangars::platform {
namespace {

// A session bus of the test's own, with a stand-in for the desktop portal's file chooser on it once Serve is
// called. The portal answers each question at once with `code` and `uri`, as the person would.
class PortalBus : public testing::Test {
protected:
    PortalBus() {
        const std::string address = "unix:path=" + folder / "bus";
        int ends[2];
        EXPECT_EQ(pipe(ends), 0);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The daemon's standard output becomes the pipe's write end, which is where
        // --print-address=1 writes.
        posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, ends[0]);
        const std::string listen = "--address=" + address;
        const char* argv[] = {"dbus-daemon",       "--session",    "--nofork",
                              "--print-address=1", listen.c_str(), nullptr};
        EXPECT_EQ(posix_spawnp(&daemon_, "dbus-daemon", &actions, nullptr, const_cast<char**>(argv), environ),
                  0);
        posix_spawn_file_actions_destroy(&actions);
        // With the parent's copy of the write end closed, the read below gets end of file if the
        // daemon dies or never starts, instead of blocking for good.
        close(ends[1]);
        // The daemon prints its address once it listens.
        char c = 0;
        while (read(ends[0], &c, 1) == 1 && c != '\n') {
        }
        close(ends[0]);
        const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS");
        // Copied into a string because the setenv below may invalidate the pointer that getenv
        // returned.
        oldAddress_ = old ? std::optional<std::string>(old) : std::nullopt;
        setenv("DBUS_SESSION_BUS_ADDRESS", address.c_str(), 1);
    }

    ~PortalBus() override {
        isStopping_ = true;
        // The thread has to end while the daemon still runs, so that it can flush and close its
        // connection. Destroying a joinable std::thread would also terminate the program.
        if (portal_.joinable()) portal_.join();
        if (oldAddress_) {
            setenv("DBUS_SESSION_BUS_ADDRESS", oldAddress_->c_str(), 1);
        } else {
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        }
        // A pid of 0 would make kill signal the test's own process group.
        if (daemon_ > 0) {
            kill(daemon_, SIGTERM);
            waitpid(daemon_, nullptr, 0);
        }
    }

    // Call at most once per test, since assigning to a running portal_ would terminate the
    // program. The bus passes to the thread, which closes it.
    void Serve() {
        sd_bus* bus = nullptr;
        ASSERT_GE(sd_bus_open_user(&bus), 0);
        ASSERT_GE(sd_bus_add_object_vtable(bus, nullptr, "/org/freedesktop/portal/desktop",
                                           "org.freedesktop.portal.FileChooser", kVtable, this),
                  0);
        // The name is owned before Serve returns, so an Ask right after it finds the portal; a
        // call that comes before the thread runs waits in the connection's queue.
        ASSERT_GE(sd_bus_request_name(bus, "org.freedesktop.portal.Desktop", 0), 0);
        portal_ = std::thread([this, bus] {
            while (!isStopping_) {
                // A result of 0 means that nothing was pending. The wait is bounded to 20 ms so
                // that isStopping_ is noticed soon even on a quiet bus.
                if (sd_bus_process(bus, nullptr) == 0) sd_bus_wait(bus, 20'000);
            }
            sd_bus_flush_close_unref(bus);
        });
    }

    // Runs on the portal thread. It reads the arguments in the order of the signature ssa{sv},
    // since a D-Bus message can only be read front to back, then replies with the request's handle
    // and sends the answer as a signal from that handle.
    static int OpenFile(sd_bus_message* call, void* userdata, sd_bus_error* /*error*/) {
        auto& test = *static_cast<PortalBus*>(userdata);
        const char* parent = nullptr;
        const char* title = nullptr;
        sd_bus_message_read(call, "ss", &parent, &title);
        test.askedTitle = title;
        std::string token;
        sd_bus_message_enter_container(call, 'a', "{sv}");
        while (sd_bus_message_enter_container(call, 'e', "sv") > 0) {
            const char* key = nullptr;
            sd_bus_message_read(call, "s", &key);
            if (std::string_view(key) == "handle_token") {
                const char* value = nullptr;
                sd_bus_message_read(call, "v", "s", &value);
                token = value;
            } else if (std::string_view(key) == "filters") {
                const char* name = nullptr;
                // The value is a variant holding an array of (name, array of (kind, pattern)).
                // Four containers are entered here, and the loop after the patterns leaves the
                // same four.
                sd_bus_message_enter_container(call, 'v', "a(sa(us))");
                sd_bus_message_enter_container(call, 'a', "(sa(us))");
                sd_bus_message_enter_container(call, 'r', "sa(us)");
                sd_bus_message_read(call, "s", &name);
                sd_bus_message_enter_container(call, 'a', "(us)");
                std::uint32_t kind = 0;
                const char* pattern = nullptr;
                while (sd_bus_message_read(call, "(us)", &kind, &pattern) > 0)
                    test.filters.push_back(pattern);
                for (int level = 0; level < 4; ++level) sd_bus_message_exit_container(call);
            } else {
                // An unread value would leave the reader in the middle of the entry, and the next
                // key could not be read.
                sd_bus_message_skip(call, "v");
            }
            sd_bus_message_exit_container(call);
        }
        // The portal builds the handle from the caller's unique name without its colon and with
        // dots as underscores: ":1.42" becomes "1_42".
        std::string sender = sd_bus_message_get_sender(call) + 1;
        for (char& c : sender) {
            if (c == '.') c = '_';
        }
        const std::string handle = "/org/freedesktop/portal/desktop/request/" + sender + "/" + token;
        sd_bus* bus = sd_bus_message_get_bus(call);
        const int replied = sd_bus_reply_method_return(call, "o", handle.c_str());
        // Reply and signal leave on one connection, so they arrive in this order. The first 1
        // counts the dictionary's entries, the second the strings in the uris array.
        sd_bus_emit_signal(bus, handle.c_str(), "org.freedesktop.portal.Request", "Response", "ua{sv}",
                           test.code, 1, "uris", "as", 1, test.uri.c_str());
        return replied;
    }

    static constexpr sd_bus_vtable kVtable[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("OpenFile", "ssa{sv}", "o", OpenFile, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_VTABLE_END,
    };

    TempFolder folder;
    std::uint32_t code = 0;
    std::string uri = "file:///home/ann/My%20photo%27s.png";
    std::string askedTitle;
    std::vector<std::string> filters;

private:
    pid_t daemon_ = 0;
    std::optional<std::string> oldAddress_;
    std::atomic<bool> isStopping_ = false;
    std::thread portal_;
};

TEST_F(PortalBus, ThePortalsChoiceIsALocalPath) {
    Serve();
    const std::atomic<bool> stop = false;

    const PortalChooser::Result result = PortalChooser::Ask("Choose a photo", stop);

    EXPECT_EQ(result.outcome, PortalChooser::Outcome::Chosen);
    // The percent codes are decoded: %20 to a space and %27 to an apostrophe.
    EXPECT_EQ(result.path, "/home/ann/My photo's.png");
    EXPECT_EQ(askedTitle, "Choose a photo");
    // The list grows with every OpenFile call and is not cleared, so it has to be checked before
    // the loop asks again.
    EXPECT_THAT(filters, testing::ElementsAre("image/png", "image/jpeg"));

    // First a refusal that still carries a usable file address, then a success whose address is
    // not a local file. Either one alone must be enough for NothingChosen.
    for (const auto& [answer, from] :
         {std::pair{1U, std::string("file:///a.png")}, {0U, "https://x.org/a.png"}}) {
        code = answer;
        uri = from;
        EXPECT_EQ(PortalChooser::Ask("Choose a photo", stop).outcome, PortalChooser::Outcome::NothingChosen)
            << from;
    }
}

TEST_F(PortalBus, ThePortalComesFirstAndTheProgramsStandInWithoutIt) {
    const std::string zenity = folder / "zenity";
    FILE* script = fopen(zenity.c_str(), "w");
    fputs("#!/bin/sh\necho /from/zenity.png\n", script);
    // Closing writes out the buffer, and Linux refuses to execute a file that is still open for
    // writing.
    fclose(script);
    chmod(zenity.c_str(), 0700);
    DesktopPictureChooser chooser({.asksPortal = true, .searchPath = folder.Path()});

    EXPECT_EQ(chooser.Ask("Choose").path, "/from/zenity.png");
    Serve();
    // The same chooser finds the portal now, so its earlier absence must not be remembered.
    EXPECT_EQ(chooser.Ask("Choose").path, "/home/ann/My photo's.png");
}

}  // namespace
}  // namespace hangars::platform
