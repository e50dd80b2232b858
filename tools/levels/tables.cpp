/*
 * Writes levels, atlases, challenges and shapes as JSON text by formatting strings directly. Each
 * table is built as a list of finished records, which one helper joins under a member name.
 * Writing the levels also fills the atlas table, because each level record holds the position of
 * its atlas there. The atlas JSON is therefore complete only once all levels have been written.
 */
#include "levels/tables.h"

#include <algorithm>

#include <fmt/format.h>

namespace levels {
namespace {

/// Butterflies are hard to tell apart in numbers. The change-images booster keeps a level's counts and swaps its
/// packs, so the limit has to hold for every guest.
constexpr int kMostGuestPictures = 6;
// A level of this difficulty is written without the field.
constexpr int kDefaultDifficulty = 8;
constexpr int kPairsInAWave = 2;

// Doubled braces are how fmt writes a literal one. An empty list still gives a valid, empty array.
std::string Table(const char* member, const std::vector<std::string>& records) {
    return fmt::format("{{\"{}\":[\n{}\n]}}\n", member, fmt::join(records, ",\n"));
}

std::string AtlasRecord(const Level& level) {
    const int main = static_cast<int>(level.palette.main);
    const int guest = static_cast<int>(level.palette.guest);
    if (level.palette.guest == Pack::None)
        return fmt::format(R"({{"packid":[{}],"count":[{}]}})", main, level.pictures);
    // A third of the pictures are guests, within limits: 12 pictures give 4 guests and 8 of the
    // main pack, 30 give 6 and 24, and 2 give 1 and 1.
    const int guests = std::clamp(level.pictures / 3, 1, kMostGuestPictures);
    return fmt::format(R"({{"packid":[{},{}],"count":[{},{}]}})", main, guest, level.pictures - guests, guests);
}

std::string LevelRecord(int id, const Level& level, int atlas) {
    // Indexed by the value of `rules::Direction`, so the order must match that of its enumerators.
    constexpr const char* kDirectionFields[] = {"right", "left", "up", "down"};
    // The record stays open, without its closing brace, until the return, so that optional fields
    // can be appended.
    std::string record = fmt::format(R"({{"id":{},"atlasid":{},"shapeid":{},"time":{},"score":{})", id, atlas,
                                     level.shape->id, level.time, level.score);
    // Skips a field whose value equals `absent`, which is 0 unless the caller says otherwise.
    const auto add = [&](const char* field, int value, int absent = 0) {
        if (value != absent) record += fmt::format(R"(,"{}":{})", field, value);
    };
    for (const rules::Direction direction : level.shifting.directions) {
        record += fmt::format(R"(,"{}":true)", kDirectionFields[static_cast<int>(direction)]);
    }
    add("movement", static_cast<int>(level.shifting.movement));
    add("movenum", level.shifting.pairsBefore);
    add("boom", level.bombs);
    add("difficulty", level.difficulty, kDefaultDifficulty);
    if (level.hammers > 0) record += fmt::format(R"(,"props":[0,0,{}])", level.hammers);
    if (level.mode == Mode::FirstLayer) record += fmt::format(R"(,"multilayer":[{}])", level.secondLayer);
    if (level.mode == Mode::Waves) record += fmt::format(R"(,"recover":[{},{}])", kPairsInAWave, level.waves);
    return record + "}";
}

int CellCode(const Shape& shape, int value) {
    // The first level's cells hold pictures, with 0 for an empty one.
    if (&shape == &FirstShape()) return std::max(value, 0);
    return value == rules::Grid::kEmpty ? 1 : value == rules::Grid::kBrick ? 2 : 0;
}

}  // namespace

// Levels with the same packs and counts give the same text and so share one atlas. The position
// counts from 0 and is taken before the append, which may move the records; with three records and
// no match it is 3, just where the new one lands.
int AtlasTable::PositionOf(const Level& level) {
    const std::string record = AtlasRecord(level);
    const auto position = std::ranges::find(records_, record) - records_.begin();
    if (position == std::ssize(records_)) records_.push_back(record);
    return static_cast<int>(position);
}

std::string AtlasTable::Json() const {
    return Table("AtlasDataList", records_);
}

std::string LevelsJson(const std::vector<Level>& levels, AtlasTable& atlases) {
    std::vector<std::string> records;
    records.reserve(levels.size());
    for (const Level& level : levels) {
        // Level ids count from 1, in the order of the list, while atlas positions count from 0.
        records.push_back(LevelRecord(static_cast<int>(records.size()) + 1, level, atlases.PositionOf(level)));
    }
    return Table("LevelDataList", records);
}

std::string ChallengesJson(const std::vector<Challenge>& challenges) {
    std::vector<std::string> records;
    records.reserve(challenges.size());
    for (const auto& [hellMode, levelIds] : challenges) {
        // The level ids go into one string, such as "3|7|12", not into an array.
        records.push_back(fmt::format(R"({{"id":{},"isHellMode":{},"lvNum":{},"lvIds":"{}"}})", records.size() + 1,
                                      hellMode ? 1 : 0, levelIds.size(), fmt::join(levelIds, "|")));
    }
    return Table("ChallengeDataList", records);
}

std::string ShapeJson(const Shape& shape) {
    const rules::Grid& cells = shape.cells;
    std::vector<std::string> rows;
    for (int y = 0; y < cells.Rows(); ++y) {
        std::vector<int> codes(cells.Columns());
        // All cells form one flat array, row after row; the line breaks are only for reading.
        for (int x = 0; x < cells.Columns(); ++x) codes[x] = CellCode(shape, cells.At({x, y}));
        rows.push_back(fmt::format("{}", fmt::join(codes, ",")));
    }
    // `row` is the length of a row, so the number of columns.
    return fmt::format("{{\"row\":{},\"col\":{},\"datas\":[\n{}\n]}}\n", cells.Columns(), cells.Rows(),
                       fmt::join(rows, ",\n"));
}

}  // namespace levels
