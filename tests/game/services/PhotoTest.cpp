/*
 * Follows a profile picture from a picked file through shrinking, display and caching to its
 * upload, and a downloaded one into the cache and back. The answers table decides what the test
 * server replies to a path, and tests fill it before LogIn launches the game. Loading routines are
 * run to their end; the upload that follows a pick goes on by itself, so tests wait for its log
 * line.
 */
#include "engine/draw/Pictures.h"
#include "game/entity/Player.h"
#include "game/services/APIUtil.h"
#include "game/services/FacebookController.h"
#include "game/services/GameUtil.h"
#include "game/services/WebFlow.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::SizeIs;

class Photo : public WebFlow {
protected:
    // The player is set after the launch, which starts the game's state anew. The device's files
    // outlive it, so a second call works as a restart with a filled cache but new, empty sprites.
    void LogIn() {
        Launch([this](Scene& scene) {
            uploader = &scene.CreateRoot("FacebookController").Add<FacebookController>();
            imgPhoto = &scene.CreateRoot("Photo").Add<ui::Sprite>();
        });
        GameUtil::GetInstance().myId = "12345";
        GameUtil::GetInstance().me = std::make_shared<Player>(0, "12345", "Amy", "avatar_grey", 25);
    }

    // Returns when the picture has been loaded, which may be before its upload has ended.
    void Pick() {
        game.device.files["/pictures/me.png"] = Image(1024, 768).EncodePng();
        game.RunToEnd(APIUtil::GetInstance().LoadPhotoFromFileWithRealPath(imgPhoto, "/pictures/me.png"));
    }

    // Gives 0 while the sprite's name belongs to no known picture.
    int ShownWidth() const {
        const Picture* picture = Pictures::Get().Find(imgPhoto->sprite);
        return picture ? picture->image.Width() : 0;
    }

    FacebookController* uploader = nullptr;
    ui::Sprite* imgPhoto = nullptr;
};

TEST_F(Photo, APickedPictureIsShrunkShownCachedAndUploaded) {
    answers = {{"/pelmora/get_photo.php", Ok("3")}, {"/pelmora/save_photo.php", Ok("")}};
    LogIn();
    Pick();
    // Both the success and the failure message contain this word, so the wait ends either way and
    // the next line tells which it was.
    game.RunUntil([this] { return game.HasLogged("upload"); });

    EXPECT_TRUE(game.HasLogged("upload done"));
    // Both sides come out as 200, although the source is 1024 by 768; the height is checked on the
    // uploaded bytes below.
    EXPECT_EQ(ShownWidth(), 200);
    // Made of the player's id and the number from get_photo.php, joined by an underscore. The same
    // name is used for the cached file and the upload.
    EXPECT_EQ(GameUtil::GetInstance().GetMyPhotoId(), "12345_3");
    const std::vector<platform::HttpRequest> requests = server.Requests();
    ASSERT_THAT(requests, SizeIs(2));
    EXPECT_THAT(requests[0].form, ElementsAre(platform::HttpField{"pid", "12345"}));
    EXPECT_THAT(requests[1].form,
                ElementsAre(platform::HttpField{"npid", "3"}, platform::HttpField{"pid", "12345"}));
    const platform::HttpUpload upload = requests[1].upload.value();
    EXPECT_EQ(upload.field + " " + upload.fileName + " " + upload.contentType, "photo 12345_3.png image/png");
    // The bytes sent are those of the cache file, whose name carries a leading dot that the
    // uploaded name lacks.
    EXPECT_EQ(upload.bytes, game.device.files["/data/photo/.12345_3.png"]);
    EXPECT_EQ(Image::Decode(upload.bytes).value().Height(), 200);
}

TEST_F(Photo, AFailedUploadLeavesThePictureCached) {
    // The answer is not a number: it goes as it is into the photo id, giving 12345_abc, but is
    // sent as 0 in npid. save_photo.php has no answer here, which makes the upload fail.
    answers = {{"/pelmora/get_photo.php", Ok("abc")}};
    LogIn();
    Pick();
    game.RunUntil([this] { return game.HasLogged("upload"); });

    EXPECT_TRUE(game.HasLogged("Error during upload"));
    EXPECT_EQ(FieldValue(server.Requests().at(1).form, "npid"), "0");
    EXPECT_TRUE(APIUtil::GetInstance().IsPhotoExist("12345_abc"));
}

TEST_F(Photo, WhatCannotBeCachedIsNotUploaded) {
    LogIn();
    game.device.isDiskFull = true;
    game.RunToEnd(uploader->SaveAndUploadPhoto(std::make_shared<Image>(2, 2), "12345_3", 3));
    EXPECT_TRUE(game.HasLogged("No space left"));
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(Photo, ADownloadedPhotoIsShownAndFoundInTheCacheLater) {
    answers = {{"/pelmora/photo/9_1.png", Ok(Image(8, 8).EncodePng())},
               {"/pelmora/photo/9_2.png", Ok("<html>")}};
    LogIn();
    game.RunToEnd(APIUtil::GetInstance().LoadPhotoFromInternet(imgPhoto, "9_1"));
    // The reply succeeds but holds no picture. The sprite keeps the first photo, 8 wide, and
    // nothing is added to the cache.
    game.RunToEnd(APIUtil::GetInstance().LoadPhotoFromInternet(imgPhoto, "9_2"));
    EXPECT_EQ(ShownWidth(), 8);
    EXPECT_THAT(game.device.files, SizeIs(1));

    // The sprite is new after this, so a width of 8 can only come from the cached file.
    LogIn();
    game.RunToEnd(APIUtil::GetInstance().LoadPhotoFromFile(imgPhoto, "9_1"));
    EXPECT_EQ(ShownWidth(), 8);
}

TEST_F(Photo, AnIdWithOtherCharactersReachesNoFileAndNoAddress) {
    LogIn();
    APIUtil& api = APIUtil::GetInstance();
    const Image picture(2, 2);
    // A path step, a query, a space, a letter outside ASCII and nothing at all.
    for (const std::string id : {"./../key", "1?x=", "a b", "é", ""}) {
        // Puts a valid picture exactly where the id would lead, so that a refusal is due to the id
        // and not to a missing file.
        game.device.files = {{"/data/photo/." + id + ".png", Image(4, 4).EncodePng()}};
        EXPECT_FALSE(api.IsPhotoExist(id)) << id;
        EXPECT_FALSE(api.SavePhotoToFile(&picture, id, /*needUpload=*/true)) << id;
        game.RunToEnd(api.LoadPhotoFromFile(imgPhoto, id));
        game.RunToEnd(api.LoadPhotoFromInternet(imgPhoto, id));
    }
    EXPECT_EQ(imgPhoto->sprite, "");
    EXPECT_THAT(server.Requests(), IsEmpty());
}

class FailedPhotoNumber : public Photo, public ::testing::WithParamInterface<BadAnswer> {};

TEST_P(FailedPhotoNumber, LeavesTheProfileAndTheCacheAsTheyWere) {
    answers = {{"/pelmora/get_photo.php", GetParam().answer}};
    LogIn();
    ExpectTheAnswer(GetParam().answer);
    // Without an id and number the routine first has to ask the server for one. Nothing may be
    // stored before a usable number arrives, so the profile keeps the avatar from LogIn.
    game.RunToEnd(uploader->SaveAndUploadPhoto(std::make_shared<Image>(2, 2)));

    EXPECT_EQ(GameUtil::GetInstance().GetMyPhotoId(), "avatar_grey");
    EXPECT_THAT(game.device.files, IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(, FailedPhotoNumber, BadAnswers("3"), ::testing::PrintToStringParamName());

}  // namespace
}  // namespace hangars
