/*
 * Checks the settings page, from the nickname, language, sound and links to the photo, and then a
 * few pages that are opened directly. The fixture is on the settings page when a test begins, and
 * results are compared in several places: the message shown, the saved prefs, the server's account
 * and what the device was asked to do. A nickname that is accepted leads back to the main menu,
 * while a refused one stays on the page, so only the first needs the page opened again.
 */
#include <zlib.h>

#include "engine/draw/Image.h"
#include "engine/sound/AudioSource.h"
#include "game/menu/SignedIn.h"
#include "game/menu/pages/GUIAboutUs.h"
#include "game/menu/pages/GUIMainMenu.h"
#include "game/menu/pages/GUIRules.h"
#include "game/menu/pages/GUISetPlayerID.h"
#include "game/menu/pages/GUISettings.h"
#include "game/services/AudioUtil.h"
#include "game/services/PrefsUtil.h"
#include "ui/Label.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using ui::Localize;

class SettingsPage : public SignedIn {
protected:
    // A test that relaunches the game starts on the main menu again and has to repeat this tap.
    SettingsPage() { Tap("BtnSettings"); }

    void Submit(const std::string& nickname) {
        game.Tap("InputNickname");
        // The cursor goes to the end first, because Backspace deletes only what stands before it.
        // The loop relies on each press removing something until the label is empty.
        game.Press(Key::End);
        while (!game.The<GUISettings>().lblPlayerName->Text().empty()) game.Press(Key::Backspace);
        game.Type(nickname);
        game.Tap("GUISettings/BtnOk");
    }

    std::string ServerNickname() { return server.accounts.Find(Id())->nickname; }
};

TEST_F(SettingsPage, ANewNicknameReachesTheServerAndTheMainMenu) {
    Submit("飛行員 Ace_15");

    EXPECT_EQ(CloseMessage(), Localize("update_succeed"));
    EXPECT_TRUE(IsOnUsableMainMenu());
    EXPECT_THAT(game.AllText(), HasSubstr("飛行員 Ace_15"));
    EXPECT_EQ(ServerNickname(), "飛行員 Ace_15");
}

TEST_F(SettingsPage, ARefusedNicknameSaysWhyAndChangesNothing) {
    const std::string before = ServerNickname();
    server.accounts.Rename(server.accounts.LogIn("guest", std::string(64, 'b'))->id, "Taken");
    const std::pair<const char*, const char*> cases[] = {
        {"", "nickname_empty"},     {"a-b", "nickname_invaid_char"}, {"guest", "nickname_invalid"},
        {"Taken", "nickname_used"}, {"GUEST", "nickname_invalid"},   {"Ace\u2028", "nickname_invaid_char"},
        {"   ", "nickname_empty"},  {" Taken ", "nickname_used"},
    };
    // Blanks are dropped before the other checks, so three spaces count as empty and " Taken " as
    // used. The reserved name is refused in capitals too, and the line separator U+2028 as a
    // character that is not allowed.
    for (const auto& [nickname, message] : cases) {
        Submit(nickname);
        EXPECT_EQ(CloseMessage(), Localize(message)) << nickname;
    }
    // "Fine" passes the checks on the name, so what fails is the request itself.
    server.GoDown();
    Submit("Fine");
    EXPECT_EQ(CloseMessage(), Localize("update_failed"));

    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::Nickname), before);
    EXPECT_EQ(ServerNickname(), before);
    Tap("GUISettings/BtnBack");
    EXPECT_TRUE(IsOnUsableMainMenu());
}

TEST_F(SettingsPage, BlanksAtTheEndsAreDroppedAndTheFieldTakesNoLongerName) {
    Submit("  Ace 15  ");
    EXPECT_EQ(CloseMessage(), Localize("update_succeed"));
    EXPECT_EQ(ServerNickname(), "Ace 15");
    EXPECT_EQ(PrefsUtil::GetString(PrefsUtil::Nickname), "Ace 15");

    // Fifteen UTF-16 units: a letter beyond the first plane takes two.
    const std::pair<std::string, std::string> cases[] = {
        {std::string(50, 'a'), std::string(15, 'a')},
        {"abcdefghijklmn\U00020000", "abcdefghijklmn"},
        {"\U00020000\U00020001\U00020002\U00020003\U00020004\U00020005\U00020006\U00020007",
         "\U00020000\U00020001\U00020002\U00020003\U00020004\U00020005\U00020006"},
    };
    // Fourteen letters and a character of two units make 16, so that character is dropped whole
    // and 14 units stay. Eight such characters also make 16, and seven are kept: a pair is never
    // split to fill the fifteenth unit.
    for (const auto& [typed, kept] : cases) {
        Tap("BtnSettings");
        Submit(typed);
        EXPECT_EQ(CloseMessage(), Localize("update_succeed")) << typed;
        EXPECT_EQ(ServerNickname(), kept);
    }
}

TEST_F(SettingsPage, AnUnchangedNicknameLeavesWithoutARequest) {
    game.Settle();
    // Requests sent while the game started and the page opened are cleared, so that whatever is
    // left comes from leaving.
    game.device.requests.clear();
    game.Press(Key::Escape);
    game.Settle();

    EXPECT_TRUE(IsOnUsableMainMenu());
    EXPECT_TRUE(game.device.requests.empty());
}

TEST_F(SettingsPage, TheNameCannotBeEditedOffline) {
    // The profile tab is left and opened again, so that it is set up with the device offline and a
    // box covers the input field.
    Tap("TabAbout");
    game.device.reachability = platform::Reachability::NotReachable;
    Tap("TabProfile");
    Tap("BoxNameForNoConnection");

    EXPECT_EQ(CloseMessage(), Localize("no_connection"));
    EXPECT_FALSE(game.CanTap("InputNickname"));
}

TEST_F(SettingsPage, EveryPageFollowsTheLanguageAndTheChoiceIsKept) {
    // The walk starts on the settings page and ends on its options tab, where the language is
    // chosen, so it can be repeated from there in the other language.
    const auto readEverything = [this] {
        std::string seen;
        for (const char* button :
             {"TabRules", "TabAbout", "TabProfile", "GUISettings/BtnBack", "BtnShop", "TabFreeCoins",
              "GUIShop/BtnBack", "BtnRanking", "GUIRank/BtnBack", "BtnFreeCoin", "BtnDailyRewards",
              "DialogDailyRewards/BtnClose", "BtnSettings", "TabOptions"}) {
            Tap(button);
            seen += game.AllText();
        }
        return seen;
    };
    const std::vector<std::string> words{"Coins", "coins",   "Day",    "Collect",
                                         "rank",  "Updated", "hangar", "Win"};
    const std::string english = readEverything();
    // English is already in use, so this tap must not count as a change. That is why the event is
    // expected just once.
    Tap("TogEnglish");
    Tap("TogSChinese");
    const std::string chinese = readEverything();

    // Each word must occur in the English text, or its absence from the Chinese one would prove
    // nothing.
    for (const std::string& word : words) {
        EXPECT_THAT(english, HasSubstr(word));
        EXPECT_THAT(chinese, Not(HasSubstr(word)));
    }
    EXPECT_THAT(game.device.EventLines(), Contains(HasSubstr("Change_Language")).Times(1));
    Relaunch();
    EXPECT_EQ(ui::Localization::Get().Language(), "ZH-CN");
}

TEST_F(SettingsPage, TheSoundSwitchStopsAndStartsTheMusic) {
    // The reference points into the main menu, which stays alive behind the settings page for the
    // whole test.
    const AudioSource& music = *game.The<GUIMainMenu>().audioSource;
    Tap("TabOptions");
    Tap("BtnAudioOff");
    EXPECT_FALSE(music.IsPlaying());
    EXPECT_TRUE(PrefsUtil::GetBool(PrefsUtil::IsMute, false));

    Tap("BtnAudioOn");
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FALSE(AudioUtil::GetInstance().IsMute());
}

TEST_F(SettingsPage, OnlyLinksWithAnAddressAreOffered) {
    Tap("TabAbout");
    Tap("BtnFacebook");
    Tap("BtnPrivacyPolicy");

    EXPECT_FALSE(game.IsShown("BtnWeb"));
    EXPECT_THAT(game.device.openedUrls,
                ElementsAre("https://example.org/page", EndsWith("/varnholt/ludo_privacypolicy.htm")));
}

// A true PNG of that many pixels, black and one bit deep, so that even a huge one is a small file.
std::string BlackPng(int side) {
    // Each row is one filter byte and the pixels packed eight to a byte, rounded up. A side of 300
    // gives 300 rows of 39 bytes, 11,700 in all, and 10,000 gives 12,510,000. The cast comes first
    // so that the product is not computed as an int.
    const std::string rows(static_cast<std::size_t>(side) * (1 + (side + 7) / 8), '\0');
    // The buffer starts at the largest size the packed data can have. compress2 then puts the true
    // length into size, and the rest is cut off.
    uLongf size = compressBound(rows.size());
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              rows.size(), Z_BEST_COMPRESSION);
    packed.resize(size);
    // PNG stores its numbers with the highest byte first, whatever the machine's own order.
    const auto word = [](std::uint32_t value) {
        return std::string{static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    };
    // The length counts the data alone, while the checksum covers the type as well.
    const auto chunk = [&](const std::string& type, const std::string& data) {
        const std::string body = type + data;
        return word(data.size()) + body +
               word(crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size())));
    };
    // The length of 5 is given because the literal contains zero bytes, and a plain C string would
    // end at the first of them.
    const std::string header = word(side) + word(side) + std::string("\x01\0\0\0\0", 5);
    return std::string("\x89PNG\r\n\x1a\n") + chunk("IHDR", header) + chunk("IDAT", packed) +
           chunk("IEND", "");
}

// A picked photo, shown, shrunk and uploaded: from Android's plug-in or from the desktop's own chooser.
class PhotoPicking : public SettingsPage, public testing::WithParamInterface<bool> {
protected:
    static bool IsAndroid() { return GetParam(); }

    void Pick(const std::string& path) {
        // On Android the plug-in must already exist, so a test has to emplace it before it picks a
        // photo.
        if (IsAndroid()) {
            game.device.plugin->chosenPhoto = path;
        } else {
            game.device.pictureChooser = {.path = path};
        }
        Tap("GUISettings/Photo");
        game.Settle();
    }

    std::string Shown() { return game.The<GUISettings>().imgPhoto->sprite; }
};

INSTANTIATE_TEST_SUITE_P(, PhotoPicking, testing::Bool(),
                         [](const auto& place) { return place.param ? "OnAndroid" : "OnTheDesktop"; });

TEST_P(PhotoPicking, TheAvatarPicksAPhotoThatIsShownAndUploaded) {
    if (IsAndroid()) {
        // The plug-in has to be there when the game starts, hence the relaunch, after which the
        // settings page must be opened again.
        game.device.plugin.emplace();
        Relaunch();
        Tap("BtnSettings");
    }
    Image picked(2, 1);
    picked.At(0, 0) = {0, 0, 0, 255};
    picked.At(1, 0) = {255, 255, 255, 255};
    game.device.files["/pictures/me.png"] = picked.EncodePng();
    Pick("/pictures/me.png");

    EXPECT_EQ(Shown(), "photo/picked");
    if (IsAndroid()) {
        EXPECT_THAT(game.device.plugin->calls, Contains("browsePhoto(activity, GUISettings)"));
    } else {
        EXPECT_THAT(game.device.chooserTitles, ElementsAre(Localize("photo_choose")));
    }
    const std::optional<std::string> uploaded = server.accounts.LoadPhoto(Id(), 1);
    ASSERT_TRUE(uploaded);
    const std::optional<Image> photo = Image::Decode(*uploaded);
    ASSERT_TRUE(photo);
    ASSERT_EQ(photo->Width(), 200);
    // Filtered, the step from black to white becomes a ramp across the middle.
    EXPECT_EQ(photo->At(49, 0).r, 0);
    // Each of the two pixels spreads over 100 columns, with its centre near column 50 or 150.
    // Column 99 lies at 99.5 / 100 - 0.5 = 0.495 of the way between them, and 0.495 * 255 is about
    // 126. Columns 49 and 150 lie just outside the ramp and keep the pure colours.
    EXPECT_EQ(photo->At(99, 0).r, 126);
    EXPECT_EQ(photo->At(150, 0).r, 255);
}

TEST_F(SettingsPage, APictureThatCannotBeUsedLeavesThePhotoAsItWasAndSaysWhy) {
    game.device.files["/pictures/notes.png"] = "Buy milk";
    // This is a valid picture in a small file, so it is refused for its 100 million pixels and not
    // for its format or the file's length.
    game.device.files["/pictures/huge.png"] = BlackPng(10'000);
    game.device.files["/pictures/fine.png"] = BlackPng(300);
    const std::string before = game.The<GUISettings>().imgPhoto->sprite;
    const std::pair<platform::PictureChooser::Answer, const char*> cases[] = {
        {{.hasChooser = false}, "photo_no_chooser"},
        {{.path = ""}, "photo_not_chosen"},
        {{.path = "/pictures/notes.png"}, "photo_unusable"},
        {{.path = "/pictures/huge.png"}, "photo_unusable"},
        {{.path = "/pictures/gone.png"}, "photo_unusable"},
    };
    for (const auto& [answer, message] : cases) {
        game.device.pictureChooser = answer;
        Tap("GUISettings/Photo");
        EXPECT_EQ(CloseMessage(), Localize(message)) << answer.path;
        EXPECT_EQ(game.The<GUISettings>().imgPhoto->sprite, before) << answer.path;
    }
    game.Settle();
    // The server must have no photo after all the refusals, so a picture that is turned down is
    // not uploaded either.
    EXPECT_FALSE(server.accounts.LoadPhoto(Id(), 1));

    // A picture from the same helper is accepted at 300 pixels a side, which shows that size alone
    // ruled out the huge one.
    game.device.pictureChooser = {.path = "/pictures/fine.png"};
    Tap("GUISettings/Photo");
    game.Settle();
    EXPECT_FALSE(game.IsShown("DialogMessage"));
    EXPECT_EQ(game.The<GUISettings>().imgPhoto->sprite, "photo/picked");
}

using ExtraPages = SignedIn;

TEST_F(ExtraPages, TheRulesAndAboutPagesWorkWhenShown) {
    auto& menu = game.The<GUIMainMenu>();
    menu.SwitchPage(game.The<GUIRules>(), /*isMoveToLeftSide=*/true);
    game.Settle();
    // A larger y is higher on the screen, so the first rule stands above the last one compared
    // here.
    EXPECT_GT(game.PlaceOf(game.Find("rule_1")).y, game.PlaceOf(game.Find("rule_14")).y);
    EXPECT_EQ(game.TextOf("rule_14"), Localize("GUIRules_rule_14"));
    Tap("GUIRules/BtnBack");

    menu.SwitchPage(game.The<GUIAboutUs>(), /*isMoveToLeftSide=*/true);
    Tap("GUIAboutUs/BtnFacebook");
    EXPECT_EQ(game.device.openedUrls.size(), 1U);
    game.Press(Key::Escape);
    game.Settle();
    EXPECT_TRUE(IsOnUsableMainMenu());

    // Even a back key that comes up within the frame in which it went down.
    for (GUIBase* page : std::initializer_list<GUIBase*>{&game.The<GUIRules>(), &game.The<GUIAboutUs>()}) {
        menu.SwitchPage(*page, /*isMoveToLeftSide=*/true);
        game.Settle();
        // The key is already up again when the frame is handled, so a page that looked only at
        // whether it is held would miss it.
        game.PressWithinOneFrame(Key::Escape);
        game.Settle();
        EXPECT_TRUE(IsOnUsableMainMenu()) << page->gameObject->name;
    }
}

TEST_F(ExtraPages, ATestIdGetsSaveFilesOfItsOwn) {
    const std::string realId = Id();
    game.The<GUISetPlayerID>().gameObject->SetActive(true);
    Tap("BtnPlayerID2");
    EXPECT_EQ(Id(), GUISetPlayerID::kTestIds[1]);
    // The real player starts with 5,000 coins, so a 0 shows that the test id reads saves of its
    // own.
    EXPECT_EQ(SavedCoins(), 0);
    EXPECT_TRUE(IsOnUsableMainMenu());

    // The test id lasts only for the running game: the next start goes back to the real one.
    Relaunch();
    EXPECT_EQ(Id(), realId);
}

}  // namespace
}  // namespace hangars
