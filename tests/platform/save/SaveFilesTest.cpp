/*
 * Checks what reaches the disk and what comes back from it, mostly by opening one BareGame after
 * another on the same temporary folder. Destroying a game writes out its pending saves and frees
 * the folder, so a scope or a temporary object stands for one run of the program. A path such as
 * "savedata1?tag=cns" names the file savedata1.db and the entry cns in it, and "&encrypt=true"
 * asks for encryption. Between runs the tests damage files, limit their size, hold them open or
 * kill the process, then look at what the next game reads.
 */
#include <csignal>
#include <filesystem>
#include <random>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Desktop.h"
#include "platform/Platform.h"
#include "platform/StartupError.h"
#include "platform/device/FileSystem.h"
#include "platform/save/SaveDatabase.h"
#include "support/BareGame.h"
#include "support/TempFolder.h"

namespace hangars::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

constexpr const char* kCoins = "savedata1?tag=cns";
constexpr const char* kSecret = "savedata1?tag=ivo&encrypt=true";

// The variant's current alternative supplies T, so the value is loaded as exactly the kind it was
// saved as.
void ExpectStored(BareGame& game, const std::string& path, const SaveValue& value) {
    std::visit([&]<class T>(const T& held) { EXPECT_EQ(game->saves->Load<T>(path), held) << path; }, value);
}

TEST(SaveFiles, EveryKindComesBackUnchangedAfterARestart) {
    // The text with a zero byte needs its length spelled out, as the constructor would otherwise
    // stop at the zero: three characters of three bytes each and the zero make 10.
    const std::vector<SaveValue> values = {
        -7,
        std::int64_t{1} << 40,
        0.36F,
        true,
        std::string("飛行\0棋", 10),
        std::string(),
        std::vector<int>{0, -1, 77},
        std::vector<int>{},
        std::vector<std::int64_t>{INT64_MIN},
        std::vector<bool>{true, false, true},
        std::vector<std::string>{"", "a#b", ""},
    };
    // Stores each value twice, in clear in savedata2 and encrypted in savedata3, and gives saving
    // and checking the same paths.
    const auto forEachPath = [&](const auto& visit) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            visit(fmt::format("savedata2?tag=v{}", i), values[i]);
            visit(fmt::format("savedata3?tag=v{}&encrypt=true", i), values[i]);
        }
    };
    const TempFolder folder;
    {
        BareGame game(folder.Path());
        forEachPath([&](const std::string& path, const SaveValue& value) { game->saves->Save(path, value); });
        game->saves->SetPreference("Language", "ZH-HK");
    }
    BareGame game(folder.Path());
    forEachPath([&](const std::string& path, const SaveValue& value) { ExpectStored(game, path, value); });
    EXPECT_EQ(game->saves->Preference("Language"), "ZH-HK");
    // The entry v0 exists in savedata2 and savedata3, so this shows that files do not share their
    // entries.
    EXPECT_FALSE(game->saves->Exists("savedata1?tag=v0"));
    EXPECT_THAT(game.log, testing::IsEmpty());
}

TEST(SaveFiles, AnEntryOfAnotherKindOrEncryptionExistsButReadsAsMissing) {
    BareGame game;
    game.Launch();
    game->saves->Save(kSecret, 5);

    // Exists looks at the file and tag alone, while Load also wants the same type and encryption:
    // the int 5 is not widened to an int64.
    EXPECT_TRUE(game->saves->Exists("savedata1?tag=ivo"));
    EXPECT_EQ(game->saves->Load<int>("savedata1?tag=ivo"), std::nullopt);
    EXPECT_EQ(game->saves->Load<std::int64_t>(kSecret), std::nullopt);
    EXPECT_EQ(game->saves->Load<int>(kSecret), 5);

    EXPECT_FALSE(game.device.saveFiles.contains("savedata1")) << "nothing is stored before the frame ends";
    game.Step();
    EXPECT_TRUE(game.device.saveFiles["savedata1"].contains("ivo"));
}

// The folder is searched after the game has closed, when all its files are written. The plain
// nickname is the control: finding it proves that the search would have found the secret too.
TEST(SaveFiles, NoSecretLiesInClearAndTheKeyIsItsOwnersAlone) {
    const TempFolder folder;
    std::string token;
    const auto everyByte = [&] {
        std::string bytes;
        for (const auto& file : fs::directory_iterator(folder.Path())) bytes += ReadFile(file.path()).value();
        return bytes;
    };
    {
        BareGame game(folder.Path());
        token = game->installationToken;
        game->saves->Save(kSecret, std::string("very-secret"));
        game->saves->Save("savedata1?tag=nn", std::string("plain-nickname"));
    }
    EXPECT_THAT(everyByte(),
                AllOf(HasSubstr("plain-nickname"), Not(HasSubstr("very-secret")), Not(HasSubstr(token))));
    EXPECT_EQ(fs::status(folder / "installation.key").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // The token belongs to the folder: reopening it gives the same one, a new folder another.
    EXPECT_EQ(BareGame(folder.Path())->installationToken, token);
    EXPECT_NE(BareGame(TempFolder().Path())->installationToken, token);
}

// Both entries lie in savedata1.db, so the second load shows that a lost key does not cost the
// whole file.
TEST(SaveFiles, WithADamagedKeyOnlyTheEncryptedEntriesAreLost) {
    const TempFolder folder;
    BareGame(folder.Path())->saves->Save(kSecret, 1);
    BareGame(folder.Path())->saves->Save(kCoins, 2);
    fs::resize_file(folder / "installation.key", 5);

    BareGame game(folder.Path());
    EXPECT_EQ(game->saves->Load<int>(kSecret), std::nullopt);
    EXPECT_EQ(game->saves->Load<int>(kCoins), 2);
    EXPECT_TRUE(game.HasLogged("installation.key.damaged"));
}

TEST(SaveFiles, ADamagedFileIsSetAsideAndReadsAsEmpty) {
    const TempFolder folder;
    const std::string path = folder / "savedata1.db";
    // The cases depend on their order. Each leaves its set-aside file behind, so the next has to
    // take the next free ending. They cover a file that is wrong from its first byte, one whose
    // first 4096 bytes are intact, and one cut to that length.
    const std::vector<std::pair<std::string, std::function<void()>>> damages = {
        {".damaged", [&] { ReplaceFile(path, std::string(5000, 'x')); }},
        {".damaged2",
         [&] { ReplaceFile(path, ReadFile(path)->substr(0, 4096) + std::string(4096, '\xFF')); }},
        {".damaged3", [&] { fs::resize_file(path, 4096); }},
    };
    BareGame(folder.Path())->saves->Save(kCoins, 1);
    for (const auto& [ending, damage] : damages) {
        damage();
        {
            BareGame game(folder.Path());
            EXPECT_FALSE(game->saves->Exists(kCoins));
            const std::string aside = path + ending;
            EXPECT_TRUE(game.HasLogged("set aside as " + aside));
            EXPECT_TRUE(fs::exists(aside));
            // Shows that the file can be used again, and gives the next round a sound file to
            // damage.
            game->saves->Save(kCoins, 2);
        }
        EXPECT_EQ(BareGame(folder.Path())->saves->Load<int>(kCoins), 2);
    }
}

TEST(SaveFiles, AFailedWriteIsLoggedAndGoesAlongWithTheNextOne) {
    const TempFolder folder;
    BareGame(folder.Path())->saves->Save(kCoins, 1);
    {
        BareGame game(folder.Path());

        // To the game, a limit on the size of files is a full disk.
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // Only the soft limit drops to 0. The hard limit stays as it was, since an ordinary
        // process could not raise it again afterwards.
        const rlimit full{0, roomy.rlim_max};
        // By default this signal kills the process; when it is ignored, the write fails with an
        // error that the game can log.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &full);
        // The limit holds for the whole process, so a failure message going to a file would be
        // lost as well. The result is kept and checked once the limit is lifted.
        const std::optional<int> coinsOnAFullDisk = game->saves->Load<int>(kCoins);
        game->saves->Save(kSecret, 2);
        game.RunUntil([&] { return !game.log.empty(); });
        setrlimit(RLIMIT_FSIZE, &roomy);

        EXPECT_EQ(coinsOnAFullDisk, 1);
        EXPECT_TRUE(game.HasLogged("Cannot save"));
        // This later save has to take the failed one along, which is why kSecret is expected in
        // the next game without being saved again.
        game->saves->Save("savedata1?tag=st", 3);
    }
    BareGame game(folder.Path());
    ExpectStored(game, kCoins, 1);
    ExpectStored(game, kSecret, 2);
    ExpectStored(game, "savedata1?tag=st", 3);
}

// The game first looks at the file while anotherProgram holds it. It must then treat the contents
// as unknown, not as empty: saving 0 later, when the file is free again, would otherwise wipe out
// the 5000.
TEST(SaveFiles, AFileThatCouldNotBeReadIsNotOverwritten) {
    const TempFolder folder;
    BareGame(folder.Path())->saves->Save(kCoins, 5000);
    {
        BareGame game(folder.Path());
        {
            const SaveDatabase anotherProgram(folder / "savedata1.db");
            EXPECT_FALSE(game->saves->Exists(kCoins));
            EXPECT_TRUE(game.HasLogged("Cannot read"));
        }
        game->saves->Save(kCoins, 0);
    }
    EXPECT_EQ(BareGame(folder.Path())->saves->Load<int>(kCoins), 5000);
}

TEST(SaveFiles, ASecondGameOnTheSameFolderIsRefused) {
    const TempFolder folder;
    const BareGame first(folder.Path());
    EXPECT_THAT(
        [&] { MakeDesktopPlatform({}, folder.Path()); },
        ThrowsMessage<StartupError>("another game is already using the data folder " + folder.Path()));
}

// The slash is written as %2F, so the two dots become part of a plain file name. The outer folder
// holding a single item, the data folder, proves that nothing was put beside it.
TEST(SaveFiles, AFileNameCannotLeadOutOfTheFolder) {
    const TempFolder outer;
    BareGame(outer / "data")->saves->Save("../savedata1?tag=id", 1);

    EXPECT_EQ(std::distance(fs::directory_iterator(outer.Path()), {}), 1);
    EXPECT_TRUE(fs::exists(outer / "data/..%2Fsavedata1.db"));
}

constexpr int kEntriesPerFrame = 20;

// Odd entries are encrypted, so each frame mixes both kinds: 0 gives "savedata3?tag=e0", 1 gives
// "savedata3?tag=e1&encrypt=true".
std::string EntryPath(int entry) {
    return fmt::format("savedata3?tag=e{}{}", entry, entry % 2 ? "&encrypt=true" : "");
}

// Large enough for a frame to span many pages of the file.
std::vector<int> EntryOf(int frame) { return std::vector<int>(500, frame); }

// Sends a byte down the pipe for each frame.
[[noreturn]] void SaveForever(const TempFolder& folder, int frame, int pipe) {
    BareGame game(folder.Path());
    do {
        ++frame;
        for (int entry = 0; entry < kEntriesPerFrame; ++entry)
            game->saves->Save(EntryPath(entry), EntryOf(frame));
        game.Step();
    } while (write(pipe, "f", 1) == 1);
    // Leaves without running destructors, so this forked copy neither writes its pending saves nor
    // goes on with the parent's tests.
    _exit(1);
}

// Lets a child save until it has reported framesToLive frames, then kills it. With 0 it is killed
// at once, perhaps before its game is even open. The frames saved continue from lastFrame + 1.
void KillWhileSaving(const TempFolder& folder, int lastFrame, int framesToLive) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // Each side closes the end it does not use. If the parent kept the write end, its read would
    // block for good once the child had died.
    close(ends[child == 0 ? 0 : 1]);
    if (child == 0) SaveForever(folder, lastFrame, ends[1]);

    char byte = 0;
    while (framesToLive > 0 && read(ends[0], &byte, 1) == 1) --framesToLive;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ends[0]);
    // A child that crashed or left by itself would have ended in another way, and must not pass
    // for a killed one.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
}

TEST(SaveFiles, AGameKilledWhileSavingLeavesWholeFramesOnly) {
    constexpr int kKillsAfterProgress = 12;
    const TempFolder folder;
    // The fixed seed repeats the same random numbers in every run.
    std::mt19937 random(1);
    int lastFrame = 0;
    // On a slow disk a game may die before its first write is through, so the next one lives longer.
    int longestLife = 50;
    // Only runs that brought a new frame to the disk are counted, so the header does not advance
    // kills.
    for (int kills = 0; kills < kKillsAfterProgress;) {
        // A failed ASSERT in the helper merely returns from the helper; this wrapper makes it end
        // the test.
        ASSERT_NO_FATAL_FAILURE(KillWhileSaving(folder, lastFrame, static_cast<int>(random() % longestLife)));

        BareGame game(folder.Path());
        // Entry 0 tells which frame to expect of all the others. Frame 0 stands for a file with
        // nothing saved yet.
        const int frame = game->saves->Load<std::vector<int>>(EntryPath(0)).value_or(EntryOf(0)).front();
        for (int entry = 0; entry < kEntriesPerFrame; ++entry) {
            ASSERT_EQ(game->saves->Load<std::vector<int>>(EntryPath(entry)).value_or(EntryOf(0)),
                      EntryOf(frame));
        }
        ASSERT_THAT(game.log, testing::IsEmpty());
        // A frame found by an earlier game may not be lost again in a later crash.
        ASSERT_GE(frame, lastFrame);
        // The exchange stores the new frame and yields the old one. With 7 before and 9 now the
        // kill counts; with 7 again the longest life grows by half, from 50 to 75 and then to 112.
        if (std::exchange(lastFrame, frame) < frame) {
            ++kills;
        } else {
            longestLife += longestLife / 2;
            ASSERT_LT(longestLife, 1'000'000) << "nothing reaches the disk";
        }
    }
}

}  // namespace
}  // namespace hangars::platform
