/*
 * Keeps profile photos as PNG files in the data folder and puts them on sprites, whether they come
 * from that cache, a picture on the device or the web server. Ids are checked before a path or an
 * address is built from them. A download is decoded, written to the cache and then shown, while a
 * picked picture is resized, shown and handed on for upload. The image itself goes to Pictures,
 * and the sprite gets only the name that comes back.
 */
#include <algorithm>

#include <fmt/core.h>

#include "engine/Log.h"
#include "engine/draw/Pictures.h"
#include "game/services/APIUtil.h"
#include "game/services/FacebookController.h"
#include "game/services/GameUtil.h"
#include "platform/Platform.h"
#include "ui/Sprite.h"

namespace hangars {
namespace {

constexpr int kPhotoSide = 200;

platform::Files& Files() { return *platform::Platform::Get().files; }

// The id goes into the path unchanged, so it must have passed IsValidPhotoId: "7_2" gives
// "photo/.7_2.png" below the data folder.
std::string CachePath(std::string_view photoId) {
    return fmt::format("{}/photo/.{}.png", Files().DataFolder(), photoId);
}

std::optional<Image> ReadPicture(const std::string& path) {
    const std::optional<std::string> bytes = Files().Read(path);
    return bytes ? Image::Decode(*bytes) : std::nullopt;
}

void ShowPhoto(ui::Sprite& imgPhoto, std::string_view name, Image photo) {
    imgPhoto.sprite = Pictures::Get().AddImage(fmt::format("photo/{}", name), std::move(photo)).name;
}

}  // namespace

bool APIUtil::IsValidPhotoId(std::string_view photoId) {
    // A player id, "_" and a number; a file name of much more would fail on some file systems.
    constexpr std::size_t kLongestPhotoId = 96;
    // With no slash, dot or percent sign allowed, an id can neither lead to another folder nor
    // need escaping in an address.
    return !photoId.empty() && photoId.size() <= kLongestPhotoId &&
           std::all_of(photoId.begin(), photoId.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                      c == '_' || c == '-';
           });
}

bool APIUtil::IsPhotoExist(std::string_view photoId) const {
    return IsValidPhotoId(photoId) && Files().Exists(CachePath(photoId));
}

std::optional<std::string> APIUtil::SavePhotoToFile(const Image* texture, std::string_view photoId,
                                                    bool needUpload) const {
    if (!texture || !IsValidPhotoId(photoId)) return std::nullopt;
    std::string png = texture->EncodePng();
    if (png.empty()) return std::nullopt;
    // Write returns a text only when it fails.
    if (const std::optional<std::string> error = Files().Write(CachePath(photoId), png)) {
        LogWarning("{}", *error);
        return std::nullopt;
    }
    if (!needUpload) return std::nullopt;
    return png;
}

Routine APIUtil::LoadPhotoFromFile(Ref<ui::Sprite> imgPhoto, std::string photoId) {
    if (!imgPhoto || !IsValidPhotoId(photoId)) co_return;
    std::optional<Image> photo = ReadPicture(CachePath(photoId));
    if (photo) ShowPhoto(*imgPhoto, photoId, std::move(*photo));
}

Routine APIUtil::LoadPhotoFromFileWithRealPath(Ref<ui::Sprite> imgPhoto, std::string path,
                                               std::function<void()> onUnusable) {
    const std::optional<Image> picked = ReadPicture(path);
    // This comes before the sprite is checked, so the caller hears of a bad file even if the
    // sprite is gone.
    if (!picked && onUnusable) onUnusable();
    if (!picked || !imgPhoto) co_return;

    // Shared, because the sprite and the uploader both work from this one reduced picture.
    const auto photo = std::make_shared<const Image>(picked->ResizedBilinear(kPhotoSide, kPhotoSide));
    ShowPhoto(*imgPhoto, "picked", *photo);
    if (auto* uploader = GameUtil::GetInstance().GetFacebookController()) {
        uploader->SaveAndUploadPhotoNow(photo);
    }
}

Routine APIUtil::LoadPhotoFromInternet(Ref<ui::Sprite> imgPhoto, std::string photoId) {
    if (!IsValidPhotoId(photoId)) co_return;
    const platform::WebRequest request =
        platform::Platform::Get().Send({.url = fmt::format("{}photo/{}.png", APIServerUrl(), photoId)});
    co_await UntilDone(request);
    if (request.Reply().Failed()) co_return;

    std::optional<Image> photo = Image::Decode(request.Reply().body);
    if (!photo) co_return;
    // Must come before the move below, which empties the photo. It is cached even if the sprite
    // has gone during the wait.
    SavePhotoToFile(&*photo, photoId, /*needUpload=*/false);
    if (imgPhoto) ShowPhoto(*imgPhoto, photoId, std::move(*photo));
}

}  // namespace hangars
