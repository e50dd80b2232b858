/*
 * Turns picture names into shared sources and reads each picture on first use. Sprite::Load only
 * finds or adds an entry in a registry; Art::Of does the reading, through Read, which picks the
 * emoji font or a file format. A composed picture loads its layers through Art::Of again, so
 * reading is recursive, and the state in each source stops a picture that contains itself. Results
 * stay in the registries, failures included.
 */
#include "engine/render/sprite.h"

#include <algorithm>
#include <map>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/core/static.h"
#include "engine/core/strings.h"
#include "engine/render/art.h"
#include "engine/render/font.h"
#include "engine/storage/json.h"
#include "engine/storage/resources.h"

namespace engine {

/// What all sprites of one picture share. The picture is read when it is first needed.
struct SpriteSource {
    // `Reading` is there to recognise a picture met again while its own layers are being loaded.
    enum class State { Unread, Reading, Read };

    std::string name;
    // Mutable, because `Art::Of` fills these in through the const pointer that a sprite gives.
    mutable State state = State::Unread;
    mutable std::shared_ptr<const Art> art;
};

namespace {

// `std::less<>` allows a search by string_view without building a string.
template <class T>
using Registry = std::map<std::string, std::shared_ptr<T>, std::less<>>;

Static<Registry<SpriteSource>> sourcesByName;
// Keyed by the complete SVG text.
Static<Registry<SpriteSource>> sourcesBySvg;
Static<Registry<const SpriteAtlas>> atlases;

// Gives null for a missing member, and also when `object` is no object, so callers can check the
// type of the result alone. The reference points into `object`, which must outlive it.
const Json& Member(const Json& object, const char* name) {
    static const Json kNull;
    const auto found = object.find(name);
    return found == object.end() ? kNull : *found;
}

// Any other type counts as empty text, which `Sprite::Load` takes as no picture.
std::string TextOf(const Json& value) {
    return value.is_string() ? value.get<std::string>() : std::string();
}

Vec2 PairOf(const Json& value, Vec2 fallback = {}) {
    const bool isPair = value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number();
    return isPair ? Vec2(value[0].get<float>(), value[1].get<float>()) : fallback;
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): the signature is that of the readers which keep the text.
std::shared_ptr<const Art> Compose(std::string text, std::string& reason) {
    const Json description = ParseJson(text, &reason);
    if (description.is_discarded()) return nullptr;
    // A missing or malformed size becomes 0 by 0 and is refused by the next check.
    const Vec2 size = PairOf(Member(description, "size"));
    if (size.x <= 0 || size.y <= 0 || !Member(description, "layers").is_array()) {
        reason = "it needs a size and layers";
        return nullptr;
    }
    std::vector<Art::Layer> layers;
    for (const Json& layer : Member(description, "layers")) {
        // May come back to this function for a layer that is itself composed.
        const auto art = Art::Of(Sprite::Load(TextOf(Member(layer, "picture"))));
        // A layer that cannot be read is left out and the others are still drawn.
        if (!art) continue;
        // What a layer leaves out has a default: the centre, the art's natural size, no flip, and
        // white.
        layers.push_back(
            {art, Rect::Around(PairOf(Member(layer, "at")), PairOf(Member(layer, "size"), art->NaturalSize())),
             Member(layer, "flip") == true, Color::Parse(TextOf(Member(layer, "color"))).value_or(kWhite)});
    }
    const auto shade = Member(description, "gray") == true ? Art::Shade::Gray : Art::Shade::Color;
    return Art::FromLayers(size, std::move(layers), shade);
}

bool IsEmoji(std::string_view name) {
    // The parameter is unsigned because a plain char may be signed, and bytes from 0x80 up would
    // then compare as negative.
    const auto beyondAscii = [](unsigned char byte) { return byte >= 0x80; };
    // In UTF-8 each byte of a character beyond ASCII is at least 0x80. "🚗" is therefore an emoji,
    // while a path with a slash is not, whatever its letters.
    return name.find('/') == std::string_view::npos && std::ranges::any_of(name, beyondAscii);
}

void ReportUnreadable(std::string_view picture, std::string_view reason) {
    // An empty reason means that there is nothing to report.
    if (!reason.empty()) Log::Error("Cannot load the picture {}: {}", picture, reason);
}

std::shared_ptr<const Art> Read(const std::string& name) {
    using Reader = std::shared_ptr<const Art> (*)(std::string, std::string&);
    // In order of preference: the first format whose file exists is used, and if its content is
    // bad, the others are not tried.
    static constexpr std::pair<const char*, Reader> kFormats[] = {
        {".svg", Art::FromSvg}, {".json", Compose}, {".png", Art::FromPng}};

    std::string reason;
    if (IsEmoji(name)) {
        auto art = Art::FromEmoji(DecodeUtf8(name), reason);
        ReportUnreadable(name, reason);
        return art;
    }
    for (const auto& [extension, read] : kFormats) {
        if (!Resources::Exists(name, extension)) continue;
        auto content = Resources::LoadText(name, extension);
        auto art = content ? read(std::move(*content), reason) : nullptr;
        ReportUnreadable(name + extension, reason);
        return art;
    }
    ReportUnreadable(name, "there is no such .svg, .json or .png file");
    return nullptr;
}

}  // namespace

const std::shared_ptr<const Art>& Art::Of(const Sprite& sprite) {
    // Static, since a reference is returned and has to stay valid.
    static const std::shared_ptr<const Art> kNone;
    const SpriteSource* source = sprite.Source();
    if (!source) return kNone;
    // A picture that lists itself as a layer arrives here during its own reading. It gets the art
    // that is still null, so the recursion ends and the layer is skipped.
    if (source->state == SpriteSource::State::Reading) {
        ReportUnreadable(source->name, "it is one of its own layers");
    } else if (source->state == SpriteSource::State::Unread) {
        // Has to be set before `Read`, which can lead back here.
        source->state = SpriteSource::State::Reading;
        source->art = Read(source->name);
        // Set even if reading failed, so that the error is logged once and the file is not tried
        // at each use.
        source->state = SpriteSource::State::Read;
    }
    return source->art;
}

Sprite Sprite::Load(std::string_view picture) {
    Sprite sprite;
    if (picture.empty()) return sprite;
    auto found = sourcesByName->find(picture);
    // Nothing is read yet. Sprites of one name share the source, and so compare equal when their
    // borders do.
    if (found == sourcesByName->end()) {
        found = sourcesByName->emplace(picture, std::make_shared<SpriteSource>()).first;
        found->second->name = picture;
    }
    sprite.source_ = found->second;
    return sprite;
}

Sprite Sprite::FromSvg(std::string svg) {
    // For a new entry the text moves into the map's key, so from here on it must be read as
    // `entry->first`, not `svg`.
    const auto [entry, isNew] = sourcesBySvg->try_emplace(std::move(svg));
    if (isNew) {
        std::string reason;
        entry->second = std::make_shared<SpriteSource>();
        // Marked as read at once, so that `Art::Of` returns the art made here and does not look
        // for a resource.
        entry->second->state = SpriteSource::State::Read;
        entry->second->art = Art::FromSvg(entry->first, reason);
        ReportUnreadable("made in code", reason);
    }
    Sprite sprite;
    sprite.source_ = entry->second;
    return sprite;
}

const std::string& Sprite::Name() const {
    static const std::string kNoName;
    return source_ ? source_->name : kNoName;
}

Vec2 Sprite::NaturalSize() const {
    // Reads the picture if that has not happened yet.
    const auto& art = Art::Of(*this);
    return art ? art->NaturalSize() : Vec2();
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(std::string_view path) {
    // The entry exists before the pack is read. A failed load leaves it null, and later calls
    // return that null without another attempt or log line.
    const auto [entry, isNew] = atlases->try_emplace(std::string(path));
    if (!isNew) return entry->second;
    const auto text = Resources::LoadText(path);
    if (!text) return nullptr;

    std::string reason = "it needs a list of pictures";
    const Json pack = ParseJson(*text, &reason);
    const Json& pictures = Member(pack, "pictures");
    const auto isNameless = [](const Json& picture) { return TextOf(picture).empty(); };
    // One bad name refuses the whole pack: pictures are known by position, and leaving one out
    // would rename those after it.
    if (!pictures.is_array() || std::any_of(pictures.begin(), pictures.end(), isNameless)) {
        Log::Error("Cannot load the picture pack {}: {}", path, reason);
        return nullptr;
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const Json& picture : pictures) atlas->sprites_.push_back(Sprite::Load(TextOf(picture)));
    return entry->second = std::move(atlas);
}

Sprite SpriteAtlas::Get(std::string_view name) const {
    // Names count from 1, so "3" is the element at index 2. Text that is no number becomes 0 and
    // falls outside the range.
    const int number = ParseInt(name).value_or(0);
    return number >= 1 && number <= Count() ? sprites_[number - 1] : Sprite();
}

}  // namespace engine
