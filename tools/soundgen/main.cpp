// Writes the game's fourteen sound effects as wave files into the folder
// given on the command line. The same build always writes the same bytes.

#include "recipes.h"
#include "wave_writer.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

using namespace soundgen;

namespace {

enum class Kind { Roll, Shake, Baah, Click };

struct Recipe {
    const char* name;
    Kind kind;
    int dice;
    int milliseconds;
};

constexpr Recipe Recipes[] = {
    { "Baah", Kind::Baah, 0, 600 },
    { "Click", Kind::Click, 0, 47 },
    { "Roll_1", Kind::Roll, 1, 1040 },
    { "Roll_2", Kind::Roll, 2, 1100 },
    { "Roll_3", Kind::Roll, 3, 1110 },
    { "Roll_4", Kind::Roll, 4, 1260 },
    { "Roll_5", Kind::Roll, 5, 1370 },
    { "Roll_6", Kind::Roll, 6, 1490 },
    { "Shake_1", Kind::Shake, 1, 1390 },
    { "Shake_2", Kind::Shake, 2, 1520 },
    { "Shake_3", Kind::Shake, 3, 1740 },
    { "Shake_4", Kind::Shake, 4, 1550 },
    { "Shake_5", Kind::Shake, 5, 1360 },
    { "Shake_6", Kind::Shake, 6, 1330 },
};

Samples make(const Recipe& recipe, Random& random)
{
    // Rounded to the nearest sample, halves up.
    const int length = (recipe.milliseconds * SampleRate + 500) / 1000;
    switch (recipe.kind) {
    case Kind::Roll:
        return makeRoll(recipe.dice, length, random);
    case Kind::Shake:
        return makeShake(recipe.dice, length, random);
    case Kind::Baah:
        return makeBaah(length, random);
    case Kind::Click:
        return makeClick(length, random);
    }
    return {};
}

// Every sound draws from its own sequence, so retuning one leaves the others
// byte for byte as they were.
std::uint64_t seedFor(const std::string& name)
{
    std::uint64_t seed = 1469598103934665603ULL; // FNV-1a
    for (const char c : name)
        seed = (seed ^ static_cast<unsigned char>(c)) * 1099511628211ULL;
    return seed;
}

bool writeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    for (const Recipe& recipe : Recipes) {
        Random random(seedFor(recipe.name));
        const std::filesystem::path path = folder / (std::string(recipe.name) + ".wav");
        if (!writeFile(path, encodeWave(make(recipe, random)))) {
            std::fprintf(stderr, "soundgen: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
