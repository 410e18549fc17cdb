#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"

namespace hangars {

class GUIMainMenu;
class Image;

// Uploads the player's photo. It stands in the menu scene on the object "FacebookController", and an upload
// ends with that scene.
class FacebookController : public Component {
public:
    void SaveAndUploadPhotoNow(std::shared_ptr<const Image> texture);
    // The two stages of an upload: getting the photo's number, then caching and sending the picture.
    Routine SaveAndUploadPhoto(std::shared_ptr<const Image> texture);
    Routine SaveAndUploadPhoto(std::shared_ptr<const Image> texture, std::string photoId, int newPhotoId);

    // The game has no social login, so its two buttons lead nowhere.
    void Login(GUIMainMenu* /*guiMainMenu*/) {}
    void Logout(GUIMainMenu* /*guiMainMenu*/) {}
};

}  // namespace hangars
