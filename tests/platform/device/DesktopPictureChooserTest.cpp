/*
 * Runs the desktop picture chooser against shell scripts named zenity and kdialog, and checks
 * which one it starts, with which arguments, and what it makes of the output. StandIn writes such
 * a script and ArgumentsOf reads back what it was given. Ask takes one answer directly, while the
 * last two tests use Choose, whose answer waits until Deliver is called.
 */
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>

#include <gmock/gmock.h>

#include "platform/device/DesktopPictureChooser.h"
#include "support/TempFolder.h"

namespace hangars::platform {
namespace {

using testing::ElementsAre;

// Stand-ins for the desktop's choosers: shell scripts in a folder of their own, which note the arguments they
// were given, one to a line, and answer as they are told.
class DesktopChooser : public testing::Test {
protected:
    void StandIn(const std::string& program, const std::string& body) {
        const std::string path = folder / program;
        std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << folder / (program + ".args") << "'\n"
                            << body << "\n";
        // A new file isn't executable, and the chooser passes over programs that cannot run.
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }

    // Empty if the program was never started, because its file then doesn't exist.
    std::vector<std::string> ArgumentsOf(const std::string& program) {
        std::ifstream file(folder / (program + ".args"));
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) lines.push_back(line);
        return lines;
    }

    PictureChooser::Answer Ask() { return DesktopPictureChooser(ways).Ask(kTitle); }

    // A shell would act on the quotes, the semicolon and the $(...), so the title arrives
    // unchanged only if no shell handles it.
    static constexpr const char* kTitle = "Choose a \"photo\"; $(exit 3)";

    TempFolder folder;
    DesktopPictureChooser::Ways ways{
        .asksPortal = false, .searchPath = "relative:" + folder.Path(), .startFolder = "/home/ann"};
};

TEST_F(DesktopChooser, ZenityIsAskedWithAnArgumentVectorAndItsPathTakenAsItIs) {
    // The backslash keeps the script's own shell from running $(photo), so the path is printed
    // literally. It must come back with its quote, spaces and brackets as they are.
    StandIn("zenity", "printf '%s\\n' \"/home/ann/it's a \\$(photo).png\"");
    StandIn("kdialog", "exit 0");

    const PictureChooser::Answer answer = Ask();

    EXPECT_TRUE(answer.hasChooser);
    EXPECT_EQ(answer.path, "/home/ann/it's a $(photo).png");
    EXPECT_THAT(ArgumentsOf("zenity"),
                ElementsAre("--file-selection", std::string("--title=") + kTitle,
                            "--file-filter=PNG, JPEG | *.png *.PNG *.jpg *.JPG *.jpeg *.JPEG"));
    // Both programs are there, but zenity comes first and has answered.
    EXPECT_TRUE(ArgumentsOf("kdialog").empty());
}

TEST_F(DesktopChooser, KdialogStandsInForAMissingOrBrokenZenity) {
    StandIn("kdialog", "echo /pictures/me.jpg");
    EXPECT_EQ(Ask().path, "/pictures/me.jpg");
    EXPECT_THAT(ArgumentsOf("kdialog"), ElementsAre("--title", kTitle, "--getopenfilename", "/home/ann",
                                                    "*.png *.PNG *.jpg *.JPG *.jpeg *.JPEG|PNG, JPEG"));

    // As when it cannot open a window.
    StandIn("zenity", "exit 255");
    EXPECT_EQ(Ask().path, "/pictures/me.jpg");
}

TEST_F(DesktopChooser, WhatIsNoSinglePathIsNothingChosen) {
    // Exit status 1 means that a chooser was there and nothing was picked, so no other is needed.
    // Two lines, a relative path and no output likewise give an empty path.
    const std::pair<const char*, bool> cases[] = {
        {"exit 1", true},  // Closed without a choice.
        {"echo /a.png; echo /b.png", true},
        {"echo pictures/me.png", true},
        {"printf ''", true},
    };
    for (const auto& [body, hasChooser] : cases) {
        StandIn("zenity", body);
        const PictureChooser::Answer answer = Ask();
        EXPECT_EQ(answer.hasChooser, hasChooser) << body;
        EXPECT_EQ(answer.path, "") << body;
    }
}

TEST_F(DesktopChooser, WithoutAnyChooserTheAnswerSaysSo) {
    // Neither a folder that the working folder stands for nor a file that cannot run counts.
    std::ofstream(folder / "zenity") << "#!/bin/sh\necho /a.png\n";
    EXPECT_FALSE(Ask().hasChooser);
}

TEST_F(DesktopChooser, TheAnswerArrivesThroughDeliverAndOneChooserIsOpenAtATime) {
    StandIn("zenity", "echo /pictures/me.png");
    DesktopPictureChooser chooser(ways);
    std::vector<PictureChooser::Answer> answers;
    const std::thread::id main = std::this_thread::get_id();
    const auto note = [&](const PictureChooser::Answer& answer) {
        // The answer must be handed over on the thread that calls Deliver, whatever thread waits
        // for the program.
        EXPECT_EQ(std::this_thread::get_id(), main);
        answers.push_back(answer);
    };
    chooser.Choose(kTitle, note);
    // The first chooser is still in progress, so this call opens none and its callback is never
    // called; the size of 1 below shows it.
    chooser.Choose(kTitle, note);
    while (answers.empty()) {
        chooser.Deliver();
        std::this_thread::yield();
    }
    chooser.Deliver();
    ASSERT_EQ(answers.size(), 1U);
    EXPECT_EQ(answers[0].path, "/pictures/me.png");

    // Once an answer has been delivered, the same chooser can be used again.
    chooser.Choose(kTitle, note);
    while (answers.size() < 2) chooser.Deliver();
    EXPECT_EQ(answers[1].path, "/pictures/me.png");
}

TEST_F(DesktopChooser, AChooserStillOpenIsClosedWithTheGame) {
    // The script notes its process id, and exec then replaces the shell with sleep under that same
    // id, so the id belongs to the program that stays open.
    StandIn("zenity", "echo $$ > '" + folder / "pid" + "'\nexec sleep 600");
    // Held in an optional so that the test can destroy it while the program is still running.
    std::optional<DesktopPictureChooser> chooser(std::in_place, ways);
    bool isAnswered = false;
    chooser->Choose(kTitle, [&](const PictureChooser::Answer&) { isAnswered = true; });
    pid_t pid = 0;
    while (pid == 0) {
        // Until the script has written its id, the read fails and pid stays 0.
        std::ifstream(folder / "pid") >> pid;
        std::this_thread::yield();
    }

    chooser.reset();
    EXPECT_FALSE(isAnswered);
    // Signal 0 only asks whether the process exists. One that has ended but was not waited for
    // still does, so a failure here proves both.
    EXPECT_NE(kill(pid, 0), 0) << "the chooser was ended and waited for";
}

}  // namespace
}  // namespace hangars::platform
