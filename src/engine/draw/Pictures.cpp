/*
 * Keeps named art and fills in each entry the first time that it is asked for, from a pose, a
 * painter or an SVG file; supplied images are ready at once. Lookups go through Load, and a
 * picture without a positive size counts as missing. Replacing art overwrites its entry in place,
 * so pointers handed out earlier stay valid and a higher revision tells their holders of the
 * change.
 */
#include "engine/draw/Pictures.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/Engine.h"
#include "engine/Service.h"

namespace hangars {
namespace {

// The numbers in an attribute of the <svg> element.
std::vector<float> RootNumbers(std::string_view svg, const std::string& attribute) {
    // Without an <svg> element this drops the whole text, and the result is an empty list.
    svg.remove_prefix(std::min(svg.find("<svg"), svg.size()));
    std::string root(svg.substr(0, svg.find('>')));
    std::replace(root.begin(), root.end(), '\'', '"');
    std::replace(root.begin(), root.end(), '\n', ' ');

    // The leading space keeps "width" from matching the end of "stroke-width".
    const std::string opening = " " + attribute + "=\"";
    const std::size_t start = root.find(opening);
    if (start == std::string::npos) return {};

    std::vector<float> numbers;
    const char* next = root.data() + start + opening.size();
    const char* end = root.data() + root.size();
    for (float number = 0;; numbers.push_back(number)) {
        while (next != end && (*next == ' ' || *next == ',')) ++next;
        const auto parsed = std::from_chars(next, end, number);
        // Stops at the first thing that is no number, be it the closing quote or a unit, and keeps
        // what it has: "24px" gives 24.
        if (parsed.ec != std::errc()) return numbers;
        next = parsed.ptr;
    }
}

void Measure(Picture& picture) {
    const auto width = RootNumbers(picture.svg, "width");
    const auto height = RootNumbers(picture.svg, "height");
    if (!width.empty() && !height.empty()) {
        picture.size = {width[0], height[0]};
    } else if (const auto viewBox = RootNumbers(picture.svg, "viewBox"); viewBox.size() == 4) {
        // The last two numbers of a viewBox are its width and height. With neither source the size
        // stays as it was, zero in a fresh entry.
        picture.size = {viewBox[2], viewBox[3]};
    }
    if (const auto border = RootNumbers(picture.svg, "data-border"); !border.empty()) {
        // A single number serves both directions: "8" gives 8 and 8, "8 4" gives 8 and 4.
        picture.border = {border.front(), border.back()};
    }
}

bool IsDrawable(const Picture& picture) { return picture.size.x > 0 && picture.size.y > 0; }

// A file that cannot be opened gives empty text, in which Measure finds no size.
std::string ReadFile(const std::string& path) {
    std::ostringstream text;
    text << std::ifstream(path).rdbuf();
    return text.str();
}

}  // namespace

Pictures& Pictures::Get() {
    if (Pictures* pictures = FindService<Pictures>()) return *pictures;
    return ProvideService(std::make_unique<Pictures>(Engine::Current().AssetFolder() + "/art"));
}

void Pictures::AddPainter(const std::string& name, Painter painter) {
    // Read before Reset clears the flag. Asking contains first keeps the index operator from
    // creating an entry.
    const bool isInUse = entries_.contains(name) && entries_[name].isLoaded;
    Reset(name).painter = std::move(painter);
    // Somebody may hold the picture already, and would otherwise find it blank.
    if (isInUse) Load(name);
}

void Pictures::AddPose(const std::string& name, Pose pose) {
    const bool isInUse = entries_.contains(name) && entries_[name].isLoaded;
    Reset(name).pose = std::move(pose);
    if (isInUse) Load(name);
}

const Picture& Pictures::AddImage(const std::string& name, Image image) {
    Entry& entry = Reset(name);
    // Marks the entry as loaded, so that Load does not go looking for a file of that name.
    entry.isLoaded = true;
    entry.picture.size = {static_cast<float>(image.Width()), static_cast<float>(image.Height())};
    entry.picture.image = std::move(image);
    return entry.picture;
}

const Picture* Pictures::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    Entry& entry = Load(name);
    if (IsDrawable(entry.picture)) return &entry.picture;
    LogMissing("picture", name);
    return nullptr;
}

// Still loads the picture, so it may run a painter or read a file.
bool Pictures::Has(std::string_view name) { return IsDrawable(Load(name).picture); }

void Pictures::Preload(std::string_view name, float scale) {
    if (const Picture* picture = Find(name)) preloads_.push_back({picture, scale});
}

void Pictures::PreloadWhenNeeded(std::string_view name, float scale) {
    if (const Picture* picture = Find(name)) preloads_.push_back({picture, scale, /*isWhenNeeded=*/true});
}

void Pictures::Release() {
    preloads_.clear();
    ++releaseCount_;
    for (auto& [name, entry] : entries_) {
        // A pose has to look up its base again. Pictures from files and supplied images stay
        // loaded.
        if (entry.pose) entry.isLoaded = false;
        if (!entry.painter) continue;
        entry.isLoaded = false;
        // Swapping with a new string gives the memory back, which clear() need not do.
        std::string().swap(entry.picture.svg);
    }
}

Pictures::Entry& Pictures::Reset(const std::string& name) {
    Entry& entry = entries_[name];
    // Assigns over the same map node, which keeps the address. Painter, pose and loaded art all
    // go; only the revision carries over, one higher, so a new name starts at 1.
    entry = {.picture = {.name = name, .revision = entry.picture.revision + 1}};
    return entry;
}

Pictures::Entry& Pictures::Load(std::string_view name) {
    const auto found = entries_.find(name);
    Entry& entry = found != entries_.end() ? found->second : Reset(std::string(name));
    // The flag is set before the work. A missing file is therefore not read again at each call,
    // and poses that name each other in a circle end here instead of recursing for ever.
    if (std::exchange(entry.isLoaded, true)) return entry;

    if (entry.pose) {
        entry.picture.pose = *entry.pose;
        // This may add entries while `entry` is in use, which is fine for a std::map: its
        // references survive insertion.
        entry.picture.posedBase = Find(entry.pose->picture);
        // Without a base the size is zero, so Find reports the pose as missing too.
        entry.picture.size = entry.picture.posedBase ? entry.pose->frameSize : Vec2(0, 0);
        return entry;
    }
    if (entry.painter) {
        entry.picture.svg = entry.painter();
    } else if (name.find("..") == std::string_view::npos) {  // Other players name the emotions they send.
        entry.picture.svg = ReadFile(artFolder_ + "/" + entry.picture.name + ".svg");
    }
    Measure(entry.picture);
    return entry;
}

}  // namespace hangars
