// Writes the shapes, levels, atlases and challenges into assets/, and the difficulty plot into docs/.

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <fmt/core.h>

#include "levels/calibration.h"
#include "levels/campaign.h"
#include "levels/plot.h"
#include "levels/tables.h"

namespace levels {
namespace {

namespace fs = std::filesystem;

void Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path);
    // Flushing inside the test brings a failed write of buffered text to light here; the
    // destructor would swallow it. A file that did not open fails the same test.
    if (!(file << text << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void WriteShapes(const fs::path& folder, const std::vector<Shape>& shapes) {
    const auto write = [&](const Shape& shape) {
        Write(folder / fmt::format("Shape{}.json", shape.id), ShapeJson(shape));
    };
    // Clears out records of shapes that have left the book. The first shape is not in `shapes`, so
    // it is written on its own.
    fs::remove_all(folder);
    write(FirstShape());
    for (const Shape& shape : shapes) write(shape);
}

void Generate(const fs::path& root) {
    std::ifstream drawings(root / "tools/levels/shapes.txt");
    // Doubles as the check that the argument is the right folder. It must precede `WriteShapes`,
    // which deletes a folder under `root`.
    if (!drawings) throw std::runtime_error(root.string() + " is not the project's folder");
    const std::vector<Shape> shapes = ReadShapes(drawings);

    // The levels point into `shapes`, so that vector must stay unchanged until the last table and
    // the plot are written.
    std::vector<Level> campaign = DesignCampaign(shapes);
    ChallengeSet challenges = DesignChallenges(shapes);
    Calibrate(campaign);
    Calibrate(challenges.levels);

    const fs::path tables = root / "assets/Levels";
    // Passes through both level tables before its own is written.
    AtlasTable atlases;
    WriteShapes(root / "assets/Shapes", shapes);
    Write(tables / "cfgLevels.json", LevelsJson(campaign, atlases));
    Write(tables / "cfgChallengeLevels.json", LevelsJson(challenges.levels, atlases));
    Write(tables / "cfgAtlas.json", atlases.Json());
    Write(tables / "cfbt_Challenge.json", ChallengesJson(challenges.challenges));
    Write(root / "docs/difficulty.svg", PlotDifficulty(campaign));
    fmt::print("{}", MeasurePlay(campaign));
}

}  // namespace
}  // namespace levels

int main(int argc, char** argv) {
    if (argc != 2) {
        fmt::print(stderr, "usage: make_levels PROJECT_FOLDER\n");
        return 2;
    }
    try {
        levels::Generate(argv[1]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "make_levels: {}\n", error.what());
        return 1;
    }
}
