// Synthesises the game's effects and music. After changing a recipe, run `sounds assets/sounds` and
// commit the clips that it changed.

#include <algorithm>
#include <filesystem>
#include <stdexcept>

#include <fmt/core.h>
#include <sndfile.hh>

#include "Effects.h"
#include "Music.h"

namespace hangars::sounds {
namespace {

void WriteOgg(const std::filesystem::path& folder, const Clip& clip) {
    const std::filesystem::path path = folder / (clip.name + ".ogg");
    std::filesystem::create_directories(path.parent_path());
    SndfileHandle file(path.string(), SFM_WRITE, SF_FORMAT_OGG | SF_FORMAT_VORBIS, /*channels=*/1,
                       kSampleRate);

    // The encoder keeps each write on the stack, so it is fed a second at a time.
    const std::vector<float>& samples = clip.track.Samples();
    for (std::size_t done = 0; done < samples.size(); done += kSampleRate) {
        const auto count = static_cast<sf_count_t>(std::min<std::size_t>(kSampleRate, samples.size() - done));
        if (file.write(&samples[done], count) != count) {
            throw std::runtime_error(fmt::format("Cannot write {}: {}", path.string(), file.strError()));
        }
    }
}

}  // namespace
}  // namespace hangars::sounds

int main(int argc, char** argv) {
    using namespace hangars::sounds;
    if (argc != 2 || argv[1][0] == '-') {
        fmt::print(stderr, "Usage: sounds FOLDER\n");
        return 2;
    }
    try {
        for (const Clip& clip : MakeEffects()) WriteOgg(argv[1], clip);
        WriteOgg(argv[1], {"Audio/Music", MakeMusic()});
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
