/*
 * Asks fontconfig which installed font suits a weight, a character or emoji, and remembers the
 * answers, failures included, in one shared shelf. The public look-ups go through Find, which
 * opens each pair of file and face index once and shares the Font. No lock guards the shelf, so
 * the look-ups must stay on one thread.
 */
#include <map>
#include <optional>

#include <fontconfig/fontconfig.h>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/static.h"
#include "engine/render/font.h"

namespace engine {
namespace {

constexpr std::string_view kTextFamily = "M PLUS 2";
constexpr std::string_view kEmojiFamily = "Noto Color Emoji";

using Pattern = Owned<FcPattern, FcPatternDestroy>;

struct Match {
    std::shared_ptr<const Font> font;
    std::string family;
};

struct FontShelf {
    Owned<FcConfig, FcConfigDestroy> config{FcInitLoadConfigAndFonts()};
    std::map<std::pair<std::string, int>, std::shared_ptr<const Font>> byFile;
    std::map<FontWeight, std::shared_ptr<const Font>> byWeight;
    std::map<char32_t, std::shared_ptr<const Font>> byCharacter;
    // Unset until the first look-up; null inside means that the search failed and is not repeated.
    std::optional<std::shared_ptr<const Font>> emoji;
    bool reportedMissingFamily = false;
};

Static<FontShelf> shelf;

std::string TextOf(const FcPattern& pattern, const char* property) {
    FcChar8* text = nullptr;
    const bool found = FcPatternGetString(&pattern, property, 0, &text) == FcResultMatch;
    // The text belongs to the pattern, so it is copied before the pattern goes.
    return found ? reinterpret_cast<const char*>(text) : "";
}

/// The font nearest to a description in fontconfig's notation.
Match Find(const std::string& description) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(description.c_str())));
    if (!wanted || !shelf->config) return {};
    // Fontconfig expects both substitutions before a match.
    FcConfigSubstitute(shelf->config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    // This gives the nearest font, not necessarily the one wanted, so callers check the family or
    // the character.
    const Pattern found(FcFontMatch(shelf->config.get(), wanted.get(), &result));
    if (!found) return {};

    const std::string file = TextOf(*found, FC_FILE);
    int faceIndex = 0;
    FcPatternGetInteger(found.get(), FC_INDEX, 0, &faceIndex);
    auto& font = shelf->byFile[{file, faceIndex}];
    // An unusable font stays on the shelf too, so its file is not opened and reported again.
    if (!font) font = std::make_shared<const Font>(file, faceIndex);
    return font->IsUsable() ? Match{font, TextOf(*found, FC_FAMILY)} : Match{};
}

std::string_view NameOf(FontWeight weight) {
    if (weight == FontWeight::Medium) return "medium";
    return weight == FontWeight::Bold ? "bold" : "extrabold";
}

void ReportMissing(std::string_view family) {
    Log::Error("Cannot load the font {}: it is not installed", family);
}

}  // namespace

std::shared_ptr<const Font> Font::ForText(FontWeight weight) {
    const auto [entry, isNew] = shelf->byWeight.try_emplace(weight);
    if (isNew) {
        const Match match = Find(fmt::format("{}:weight={}", kTextFamily, NameOf(weight)));
        entry->second = match.font;
        // The flag is touched only on a mismatch, so several weights without the family log one
        // error.
        if (!match.family.starts_with(kTextFamily) && !std::exchange(shelf->reportedMissingFamily, true)) {
            ReportMissing(kTextFamily);
        }
    }
    return entry->second;
}

std::shared_ptr<const Font> Font::ForEmoji() {
    if (!shelf->emoji) {
        const Match match = Find(std::string(kEmojiFamily));
        shelf->emoji = match.family == kEmojiFamily ? match.font : nullptr;
        if (!*shelf->emoji) ReportMissing(kEmojiFamily);
    }
    return *shelf->emoji;
}

std::shared_ptr<const Font> Font::WithCharacter(char32_t character) {
    // The entry starts as null and stays so when no font fits, which saves a second search.
    const auto [entry, isNew] = shelf->byCharacter.try_emplace(character);
    if (isNew) {
        // Fontconfig reads the character in hexadecimal: the euro sign becomes charset=20ac.
        const auto font = Find(fmt::format("sans:bold:color=false:charset={:x}", std::uint32_t{character})).font;
        if (font && font->Has(character)) entry->second = font;
    }
    return entry->second;
}

}  // namespace engine
