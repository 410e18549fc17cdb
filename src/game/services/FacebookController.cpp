/*
 * Sends a photo in two routines. The first asks the server for a number and makes the photo's id
 * from it; the second saves the picture under that id and posts the PNG it gets back. A failure on
 * the way ends the routine that meets it, and only the result of the final upload is logged.
 */
#include "game/services/FacebookController.h"

#include "engine/Log.h"
#include "game/entity/Player.h"
#include "game/services/APIUtil.h"
#include "game/services/GameUtil.h"
#include "game/services/NumberText.h"
#include "platform/Platform.h"

namespace hangars {
namespace {

platform::WebRequest RequestPhotoNumber() {
    return platform::Platform::Get().Send(
        {.url = APIUtil::APIServerUrl() + "get_photo.php", .form = {{"pid", GameUtil::GetInstance().myId}}});
}

platform::WebRequest Upload(std::string png, const std::string& photoId, int photoNumber) {
    platform::HttpRequest request{.url = APIUtil::APIServerUrl() + "save_photo.php"};
    request.upload = {"photo", photoId + ".png", "image/png", std::move(png)};
    // Without a player the picture goes out with an empty form.
    if (const auto& me = GameUtil::GetInstance().me) {
        request.form = {{"pid", me->id}, {"npid", std::to_string(photoNumber)}};
    }
    return platform::Platform::Get().Send(std::move(request));
}

}  // namespace

void FacebookController::SaveAndUploadPhotoNow(std::shared_ptr<const Image> texture) {
    StartRoutine(SaveAndUploadPhoto(std::move(texture)));
}

// The texture is taken by value, so the routine's own share keeps the picture alive while it
// waits.
Routine FacebookController::SaveAndUploadPhoto(std::shared_ptr<const Image> texture) {
    if (!texture) co_return;
    const platform::WebRequest request = RequestPhotoNumber();
    co_await UntilDone(request);

    GameUtil& gameUtil = GameUtil::GetInstance();
    const std::string& number = request.Reply().body;
    // With myId "42" and a reply of "7" the id is "42_7", and the upload is named "42_7.png".
    const std::string photoId = gameUtil.myId + "_" + number;
    // The reply becomes part of an id, so an empty or malformed one stops here, before the
    // player's photo id changes.
    if (request.Reply().Failed() || number.empty() || !APIUtil::IsValidPhotoId(photoId)) co_return;

    if (gameUtil.me) gameUtil.me->photoId = photoId;
    StartRoutine(SaveAndUploadPhoto(texture, photoId, ParseWholeNumber(number).value_or(0)));
}

Routine FacebookController::SaveAndUploadPhoto(std::shared_ptr<const Image> texture, std::string photoId,
                                               int newPhotoId) {
    std::optional<std::string> png =
        APIUtil::GetInstance().SavePhotoToFile(texture.get(), photoId, /*needUpload=*/true);
    if (!png) co_return;

    const platform::WebRequest request = Upload(std::move(*png), photoId, newPhotoId);
    co_await UntilDone(request);
    if (request.Reply().Failed()) {
        LogWarning("Error during upload");
    } else {
        Log("upload done");
    }
}

}  // namespace hangars
