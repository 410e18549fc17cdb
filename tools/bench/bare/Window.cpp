// The least that SDL needs for a window and for a frame like a match's: bare-window WIDTH HEIGHT. It presents
// an empty frame. Then it draws a full one for each byte of input, and prints the milliseconds that it took.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "FinishDrawing.h"

namespace {

constexpr int kSprites = 60;
constexpr int kSpritesAcross = 16;

// The colours wrap round every 256 pixels. An alpha of 200 leaves the picture partly transparent,
// so drawing it with SDL_BLENDMODE_BLEND has to mix it with what lies beneath.
SDL_Texture* MakePicture(SDL_Renderer* renderer, int width, int height, SDL_BlendMode blendMode) {
    std::vector<SDL_Color> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            pixels.push_back({static_cast<Uint8>(x), static_cast<Uint8>(y), 0, 200});
    }
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(SDL_Color)));
    SDL_SetTextureBlendMode(texture, blendMode);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

void DrawFrames(SDL_Renderer* renderer, int width, int height) {
    const int side = width / kSpritesAcross;
    // A square as wide as the window, centred in its height: 400 by 800 puts it at y 200.
    const SDL_Rect boardPlace{0, (height - width) / 2, width, width};
    SDL_Texture* sky = MakePicture(renderer, width, height, SDL_BLENDMODE_NONE);
    SDL_Texture* board = MakePicture(renderer, width, width, SDL_BLENDMODE_BLEND);
    SDL_Texture* sprite = MakePicture(renderer, side, side, SDL_BLENDMODE_BLEND);

    // Each byte asks for one frame, a newline included, so the other side sets the pace. The
    // textures are made before the first, outside the measured time.
    for (int frame = 0; std::getchar() != EOF; ++frame) {
        const auto start = std::chrono::steady_clock::now();
        SDL_PumpEvents();
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, sky, nullptr, nullptr);
        SDL_RenderCopy(renderer, board, nullptr, &boardPlace);
        for (int i = 0; i < kSprites; ++i) {
            // The remainder keeps the sprite inside the window while it moves a pixel each frame.
            // At 400 by 800, `side` is 25, and sprite 20 starts at x 500 % 375 = 125 and y 20 *
            // 775 / 60 = 258.
            const SDL_Rect place{(i * side + frame) % (width - side), i * (height - side) / kSprites, side,
                                 side};
            SDL_RenderCopy(renderer, sprite, nullptr, &place);
        }
        SDL_RenderPresent(renderer);
        hangars::bench::FinishDrawing();
        const std::chrono::duration<double, std::milli> taken = std::chrono::steady_clock::now() - start;
        std::printf("%f\n", taken.count());
        std::fflush(stdout);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) return EXIT_FAILURE;
    const int width = std::atoi(argv[1]);
    const int height = std::atoi(argv[2]);

    // SDL would otherwise turn SIGINT and SIGTERM into quit events, which nothing here reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window = SDL_CreateWindow("bare", 0, 0, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::fprintf(stderr, "bare-window: %s\n", SDL_GetError());
        return EXIT_FAILURE;
    }
    SDL_RenderClear(renderer);
    // With FirstFrame.cpp preloaded, the program stays in this call.
    SDL_RenderPresent(renderer);
    DrawFrames(renderer, width, height);
}
