#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"
#include "engine/draw/Image.h"

namespace hangars {

// Another picture as it stands inside a frame: moved, turned, scaled and faded. Lengths are in the frame's
// units, from its top left corner, y down.
struct Pose {
    std::string picture;
    Vec2 frameSize{0, 0};
    Vec2 centre{0, 0};
    float degrees = 0;  // Clockwise on the screen.
    float width = 0;    // The picture's; its height follows.
    float opacity = 1;
};

// One named piece of art, independent of any resolution. It stays at its address for as long as the Pictures
// that owns it.
struct Picture {
    std::string name;
    // In picture units: the SVG's width and height, or the image's pixels.
    Vec2 size{0, 0};
    // The margins that keep their size when the rest is stretched: data-border="x y" on the <svg> element.
    Vec2 border{0, 0};

    // One of these is the art. A posed picture is drawn from the raster of its base, so that the frames of an
    // animation cost no rasterising and next to no memory.
    std::string svg;
    Image image;
    const Picture* posedBase = nullptr;
    Pose pose;

    // Counts replacements of the art, so that a canvas knows when its textures are out of date.
    int revision = 0;
};

// All art by name: the file <art folder>/<name>.svg unless code has supplied something under that name.
// Owned by the engine. Needs no display and touches no file until a picture is asked for.
class Pictures {
public:
    using Painter = std::function<std::string()>;

    // A wish to have a picture's texture ready. The scale is in design units per picture unit.
    struct Preloaded {
        const Picture* picture = nullptr;
        float scale = 1;
        bool isWhenNeeded = false;
    };

    static Pictures& Get();

    explicit Pictures(std::string artFolder) : artFolder_(std::move(artFolder)) {}

    // Each of these replaces whatever had the name. A painter returns SVG text and runs on first use.
    void AddPainter(const std::string& name, Painter painter);
    void AddPose(const std::string& name, Pose pose);
    const Picture& AddImage(const std::string& name, Image image);

    // Null for an empty name, and for a missing or unreadable picture, which is reported once.
    const Picture* Find(std::string_view name);
    // Like Find, but reports nothing.
    bool Has(std::string_view name);

    // Has the picture rasterised before the next frame is drawn. Drawing it at that scale, or at down to
    // half of it, then costs no time in mid-play.
    void Preload(std::string_view name, float scale = 1);
    // For a larger scale that a scene may never show, such as a board zoomed in. A large picture is
    // rasterised at it off the frame, the first time that it is drawn larger than it has been rasterised,
    // and is drawn from the largest raster it has until then; a small one is preloaded.
    void PreloadWhenNeeded(std::string_view name, float scale);
    // Forgets the preloads and what the painters have made, and has the canvas free every texture. Call it
    // before building the next scene, and Find a picture again before drawing it.
    void Release();

    // For the canvas.
    const std::vector<Preloaded>& Preloads() const { return preloads_; }
    int ReleaseCount() const { return releaseCount_; }

private:
    struct Entry {
        Picture picture;
        Painter painter;
        std::optional<Pose> pose;
        bool isLoaded = false;
    };

    Entry& Reset(const std::string& name);
    Entry& Load(std::string_view name);

    std::string artFolder_;
    std::map<std::string, Entry, std::less<>> entries_;
    std::vector<Preloaded> preloads_;
    int releaseCount_ = 0;
};

}  // namespace hangars
