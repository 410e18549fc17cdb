#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "engine/Routine.h"
#include "platform/web/WebRequest.h"

namespace hangars {

namespace ui {
class Sprite;
}

class Image;

// Lets a routine wait for a reply: `co_await UntilDone(request);`
Routine UntilDone(platform::WebRequest request);

// The web API: its addresses, the check for updates and news, and the cache of profile photos. The engine
// owns it. Its routines belong to the component that starts them, and a reply is dropped with that one.
class APIUtil {
public:
    static APIUtil& GetInstance();
    void Init() {}  // It has nothing to set up.

    // Both end in a slash. Build a query with platform::EncodeFields.
    static std::string APIServerUrl();
    static std::string InfoServerUrl();

    static std::string GetStringValueFromDictionary(const std::map<std::string, std::string>& dictionary,
                                                    const std::string& key);

    // Offers an update if there is one, and shows the news if it is due. Fails silently.
    Routine CheckUpdate();
    // Whether the news is due. If so, it counts as seen from now on.
    bool NeedDisplayNews();
    void AddNewsToSave(std::vector<std::string> newsViewed) const;
    bool HasNews() const;
    // Shows the news if the main menu is in front, and otherwise leaves it pending.
    void ShowNewsDialog();

    // Photo ids come from the server and from other players, and end up in file names and addresses.
    static bool IsValidPhotoId(std::string_view photoId);
    bool IsPhotoExist(std::string_view photoId) const;
    // Gives the PNG's bytes when the photo was cached and they are needed for an upload.
    std::optional<std::string> SavePhotoToFile(const Image* texture, std::string_view photoId,
                                               bool needUpload) const;
    Routine LoadPhotoFromFile(Ref<ui::Sprite> imgPhoto, std::string photoId);
    // Shrinks the picture that the player picked, shows it and has it uploaded. A file that is no picture
    // that the game can read, or too large a one, changes nothing but calls `onUnusable`.
    Routine LoadPhotoFromFileWithRealPath(Ref<ui::Sprite> imgPhoto, std::string path,
                                          std::function<void()> onUnusable = {});
    Routine LoadPhotoFromInternet(Ref<ui::Sprite> imgPhoto, std::string photoId);

    // The news item of the last successful check.
    std::string newsId;
    std::string newsTitle;
    std::string newsContent;
    int newsInterval = 999;  // Days until an item that has been seen is shown again.
    bool hasPendingNews = false;

private:
    std::string SeenToday() const;
};

}  // namespace hangars
