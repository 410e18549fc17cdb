#include "engine/draw/Display.h"

#include <stdexcept>
#include <string_view>

#include <malloc.h>

#include "engine/Screen.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/SdlEvents.h"
#include "engine/draw/Surface.h"

namespace hangars {
namespace {

constexpr Vec2 kDesignSize{Screen::kDesignWidth, Screen::kDesignHeight};
constexpr float kWidestShape = 3.F / 4;
// A window of our own choosing leaves room for its title bar.
constexpr float kShareOfDesktop = 0.88F;
constexpr int kLeastWindowSide = 160;
constexpr SDL_Color kBarColour{0x17, 0x3A, 0x5E, 0xFF};

// Call it straight after the SDL call that failed, since another one may replace the error text.
[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// Left alone, the allocator learns to keep blocks as large as the largest that was freed: tens of megabytes
// of pixels that no scene needs any more.
void ReturnFreedPixelsToTheSystem() {
#ifdef __GLIBC__
    constexpr int kLargeBlockBytes = 512 * 1024;
    // Setting a threshold also stops glibc from adjusting it. Blocks of 512 KiB or more, such as
    // 400 by 400 pixels of four bytes, then get a mapping of their own that goes back to the
    // system when freed.
    mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBlockBytes);
#endif
}

// One count on SDL's video, which every display in the process shares.
struct Video {
    explicit Video(bool isOffscreen) {
        // Without this a finger would also arrive as a mouse, and each touch would count twice.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        if (isOffscreen) {
            // The override priority beats a driver named in the environment.
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
            SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
            // Offscreen displays come and go, and the graphics driver leaks each time it is unloaded.
            if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0)
                SDL_GL_LoadLibrary(nullptr);
        }
#ifdef __LINUX__
        // Wayland cannot work without these, and would say so on standard error.
        if (!SDL_getenv("XDG_RUNTIME_DIR") && !SDL_getenv("WAYLAND_DISPLAY")) {
            SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
        }
#endif
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("No display");
        // Without a desktop SDL quietly falls back on drawing where nobody can see it.
        const char* const chosen = SDL_GetHint(SDL_HINT_VIDEODRIVER);
        if ((!chosen || !*chosen) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // The destructor does not run when a constructor throws, so the count is given back by
            // hand.
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("No display: the game needs a desktop to open its window on");
        }
    }
    Video(const Video&) = delete;
    // Gives back one count. The extra one that the first offscreen display may take is kept, so
    // the driver stays loaded between displays.
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

// The device's accelerometer, if it has one, reporting through SDL's events.
struct Accelerometer {
    Accelerometer() : hasSensors(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        // Stops at the first accelerometer that opens; one that fails to open leaves `sensor` null
        // and the search goes on.
        for (int i = 0; hasSensors && !sensor && i < SDL_NumSensors(); ++i) {
            if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) sensor = SDL_SensorOpen(i);
        }
    }
    Accelerometer(const Accelerometer&) = delete;
    ~Accelerometer() {
        if (sensor) SDL_SensorClose(sensor);
        if (hasSensors) SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }

    bool hasSensors;
    SDL_Sensor* sensor = nullptr;
};

// The options count only if both sides are positive. The desktop can be asked only once video is
// initialised.
Vec2 OpeningSize(const DisplayOptions& options) {
    if (options.width > 0 && options.height > 0) return Vec2(options.width, options.height);
    SDL_Rect desktop{};
    if (options.isOffscreen || SDL_GetDisplayUsableBounds(0, &desktop) != 0) return kDesignSize;
    // The tighter side decides. If the design were 450 by 800, a desktop of 1920 by 1000 would
    // leave ratios of about 3.75 and 1.1, and so a window of 495 by 880.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / kDesignSize;
    return kDesignSize * std::min(room.x, room.y);
}

}  // namespace

struct Display::State {
    explicit State(bool isOffscreen) : video(isOffscreen) {}

    Vec2 WindowSize() const {
        int width = 0, height = 0;
        SDL_GetWindowSize(window.get(), &width, &height);
        return Vec2(width, height);
    }

    // At least 1 each way, so that the screen size taken from it is never zero and Viewport can
    // divide by it.
    Vec2 PixelSize() const {
        int width = 0, height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return Vec2(std::max(width, 1), std::max(height, 1));
    }

    // Where the canvas lies among the window's pixels.
    Rect Viewport() const {
        const Vec2 pixels = PixelSize();
        // A screen of 810 by 1080 in 1000 by 540 pixels is halved to 405 by 540 and starts at x =
        // 297, rounded down from 297.5 to stay on whole pixels.
        const Vec2 fitted = screenSize * std::min(pixels.x / screenSize.x, pixels.y / screenSize.y);
        const Vec2 size{std::max(1.F, std::round(fitted.x)), std::max(1.F, std::round(fitted.y))};
        return {std::floor((pixels.x - size.x) / 2), std::floor((pixels.y - size.y) / 2), size.x, size.y};
    }

    // Window positions are in points, which high-DPI displays make larger than pixels, with y
    // down; the Screen has y up. Hence the negative y scale, and an offset that puts the
    // viewport's bottom edge at 0 and its top edge at the screen's height.
    Affine WindowToScreen() const {
        const Rect viewport = Viewport();
        const Vec2 perPixel = screenSize / viewport.Size();
        const Vec2 perPoint = perPixel * PixelSize() / WindowSize();
        return {{perPoint.x, 0}, {0, -perPoint.y}, {-viewport.x * perPixel.x, viewport.Max().y * perPixel.y}};
    }

    // Members are destroyed from the last to the first: the canvas before the renderer that it
    // draws with, then the window, and SDL's video at the end. Keep this order.
    Video video;
    std::optional<Accelerometer> accelerometer;
    std::unique_ptr<SDL_Window, Destroyer<SDL_DestroyWindow>> window;
    std::unique_ptr<SDL_Renderer, Destroyer<SDL_DestroyRenderer>> renderer;
    std::optional<Canvas> canvas;
    Vec2 screenSize{0, 0};
};

Display::Display(const DisplayOptions& options) : state_(std::make_unique<State>(options.isOffscreen)) {
    ReturnFreedPixelsToTheSystem();
    const Vec2 size = OpeningSize(options);
    const Uint32 flags = options.isOffscreen ? 0 : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // Without OpenGL, SDL still has its own, slower way to draw.
    for (const Uint32 wanted : {flags | SDL_WINDOW_OPENGL, flags}) {
        state_->window.reset(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                              SDL_WINDOWPOS_CENTERED, static_cast<int>(size.x),
                                              static_cast<int>(size.y), wanted));
        if (state_->window) break;
    }
    if (!state_->window) Fail("Cannot open a window");

    const bool waits = options.waitsForVerticalSync && !options.isOffscreen;
    state_->renderer.reset(
        SDL_CreateRenderer(state_->window.get(), -1, waits ? SDL_RENDERER_PRESENTVSYNC : 0));
    if (!state_->renderer) Fail("Cannot draw in the window");
    state_->canvas.emplace(*state_->renderer);

    const Vec2 pixels = state_->PixelSize();
    // Measured from the renderer, since the window may have more pixels than the size asked for.
    // 1920 by 1080 gives a screen of 810 by 1080 with bars beside it; 500 by 1000 is narrow enough
    // to be used whole.
    state_->screenSize = {std::min(pixels.x, std::ceil(pixels.y * kWidestShape)), pixels.y};
    if (options.isOffscreen) return;
    SDL_SetWindowMinimumSize(state_->window.get(), kLeastWindowSide, kLeastWindowSide);
    state_->accelerometer.emplace();
    // SDL starts with it on, and an input method would swallow the keys.
    SDL_StopTextInput();
}

Display::~Display() = default;

Vec2 Display::Size() const { return state_->screenSize; }

bool Display::IsVisible() const {
    return (SDL_GetWindowFlags(state_->window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) == 0;
}

std::vector<InputEvent> Display::PollEvents() {
    std::vector<InputEvent> events;
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        // The textures are lost with the device, so the canvas must let go of them before it draws
        // again.
        if (event.type == SDL_RENDER_DEVICE_RESET) state_->canvas->DropTextures();
        if (auto translated = Translate(event, state_->WindowSize(), state_->WindowToScreen())) {
            events.push_back(std::move(*translated));
        }
    }
    return events;
}

Canvas& Display::BeginFrame(Pictures& pictures, Fonts& fonts) {
    state_->canvas->Begin(state_->Viewport(), pictures, fonts);
    // SDL clears the whole target whatever the viewport is, which is what paints the bars.
    SDL_SetRenderDrawColor(state_->renderer.get(), kBarColour.r, kBarColour.g, kBarColour.b, kBarColour.a);
    SDL_RenderClear(state_->renderer.get());
    return *state_->canvas;
}

bool Display::WaitForArt() { return state_->canvas->WaitForArt(); }

Image Display::ReadPixels() {
    state_->canvas->Flush();
    const Vec2 size = state_->canvas->Size();
    Image image(static_cast<int>(size.x), static_cast<int>(size.y));
    SDL_RenderReadPixels(state_->renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, image.Data(),
                         image.Width() * static_cast<int>(sizeof(Image::Pixel)));
    // Blending can leave any alpha behind, but a finished frame is opaque.
    std::for_each_n(image.Data(), image.Width() * image.Height(), [](Image::Pixel& pixel) { pixel.a = 255; });
    return image;
}

void Display::Present() {
    state_->canvas->Flush();
    SDL_RenderPresent(state_->renderer.get());
}

void Display::StartTextInput(const Rect& field) {
    // The way back to the window flips y, so the field's lower corner becomes the larger y. The
    // rectangle is therefore built anew from both corners.
    const Affine toWindow = state_->WindowToScreen().Inverse();
    const SDL_Rect place =
        WholePixels(Rect::Between(toWindow.Point(field.Min()), toWindow.Point(field.Max())));
    // Set even while typing is already on, so that the candidates follow when another field takes
    // over.
    SDL_SetTextInputRect(&place);
    if (!SDL_IsTextInputActive()) SDL_StartTextInput();
}

void Display::StopTextInput() {
    if (SDL_IsTextInputActive()) SDL_StopTextInput();
}

void Display::SetIcon(const Image& icon) {
    if (!icon.IsEmpty()) SDL_SetWindowIcon(state_->window.get(), AsSurface(icon).get());
}

}  // namespace hangars
