/*
 * Breaks text into lines of positioned glyphs and caches the result. TextLayout::Of makes a key
 * from what affects the layout, and on a miss LayOut reads the colour tags, shapes each paragraph
 * and wraps it. Widths are in units of the text size, so one layout serves many sizes, and callers
 * multiply by the size and add the outline. Shrinkage and MeasureText do so for a given style.
 */
#include "engine/render/text_layout.h"

#include <algorithm>
#include <limits>

#include "engine/core/static.h"
#include "engine/render/recent_cache.h"

namespace engine {
namespace {

// The limit of one generation. The cache keeps two, so about twice this may be held.
constexpr std::size_t kLayoutBytes = 1 << 20;
constexpr float kEmojiAdvance = 1.2f;
/// A text given exactly the width that was measured for it must not wrap for a rounding error.
constexpr float kWrapTolerance = 0.01f;

constexpr char32_t kJoiner = 0x200d;
constexpr char32_t kAsEmoji = 0xfe0f;
// Characters below this one, such as digits, are drawn as text unless U+FE0F follows them.
constexpr char32_t kFirstSymbol = 0x2190;

Static<RecentCache<TextLayout>> layouts{[] { return RecentCache<TextLayout>(kLayoutBytes); }};

/// Characters, and the colour that the tags give each.
struct ColoredText {
    void Append(std::string_view text, std::optional<Color> color) {
        for (const char32_t character : DecodeUtf8(text)) {
            // Carriage returns vanish and other control characters turn into spaces, so "a\r\n\tb"
            // becomes a, a line break, a space and b.
            if (character != '\r') characters += character < ' ' && character != '\n' ? U' ' : character;
        }
        // Only the characters just added get `color`. Both containers stay equally long, which
        // `Shape` relies on for its index.
        colors.resize(characters.size(), color);
    }

    std::u32string characters;
    std::vector<std::optional<Color>> colors;
};

/// What is not a well-formed tag stays in the text.
ColoredText ReadColorTags(std::string_view text) {
    constexpr std::string_view kOpen = "<color=";
    constexpr std::string_view kClose = "</color>";
    ColoredText result;
    // A stack of the colours in force. The first entry means no tag and is never popped, so
    // `back()` is always valid.
    std::vector<std::optional<Color>> open{std::nullopt};
    for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
        const std::string_view rest = text.substr(at);
        const std::size_t end = rest.starts_with(kOpen) ? rest.find('>') : std::string_view::npos;
        std::optional<Color> color;
        if (end != std::string_view::npos) color = Color::Parse(rest.substr(kOpen.size(), end - kOpen.size()));
        // Neither an opening tag with a readable colour nor a closing tag with something to close:
        // the search steps past this `<` and leaves it in the text.
        if (!color && !(rest.starts_with(kClose) && open.size() > 1)) {
            ++at;
            continue;
        }
        // Adds the text before the tag in the colour so far. `at` returns to 0 because `text` is
        // cut to what follows the tag.
        result.Append(text.substr(0, std::exchange(at, 0)), open.back());
        text = rest.substr(rest.find('>') + 1);
        // A closing tag brings back the colour around it, so tags can be nested.
        color ? open.push_back(color) : open.pop_back();
    }
    // Tags still open at the end simply last until there.
    result.Append(text, open.back());
    return result;
}

// Regional indicators, two of which make a flag.
bool IsFlagLetter(char32_t character) {
    return character >= 0x1f1e6 && character <= 0x1f1ff;
}

bool ModifiesEmoji(char32_t character) {
    const bool isSkinTone = character >= 0x1f3fb && character <= 0x1f3ff;
    const bool isTag = character >= 0xe0020 && character <= 0xe007f;
    const bool isKeycap = character == 0x20e3;
    return isSkinTone || isTag || isKeycap || character == kAsEmoji || character == kJoiner;
}

/// How many characters belong to the emoji that `text` starts with; 0 when it starts with none.
std::size_t EmojiLength(std::u32string_view text, const Font& textFont) {
    // `text` must not be empty, as its first character is read without a check.
    const bool isAskedFor = text.size() > 1 && text[1] == kAsEmoji;
    // The text font comes first: a symbol that it has stays text, unless U+FE0F asks for the
    // emoji.
    if (!isAskedFor && (text[0] < kFirstSymbol || textFont.Has(text[0]))) return 0;
    const auto emojiFont = Font::ForEmoji();
    if (!emojiFont || !emojiFont->Has(text[0])) return 0;
    if (text.size() > 1 && IsFlagLetter(text[0]) && IsFlagLetter(text[1])) return 2;
    // Takes in modifiers and whatever follows a joiner. Woman, joiner, laptop counts as 3: the
    // joiner is a modifier, and the laptop comes after a joiner.
    std::size_t length = 1;
    while (length < text.size() && (ModifiesEmoji(text[length]) || text[length - 1] == kJoiner)) ++length;
    return length;
}

const Font& FontFor(char32_t character, const Font& textFont) {
    // If no font has the character, the text font is used all the same, so there is always a font
    // to shape with.
    const Font* fallback = textFont.Has(character) ? nullptr : Font::WithCharacter(character).get();
    return fallback ? *fallback : textFont;
}

/// The glyphs of the characters from `start` to `end`, shaped in runs that share a font.
std::vector<TextGlyph> Shape(const ColoredText& colored, std::size_t start, std::size_t end, const Font& textFont) {
    std::vector<TextGlyph> glyphs;
    for (std::size_t length = 0; start < end; start += length) {
        const auto text = std::u32string_view(colored.characters).substr(start, end - start);
        length = EmojiLength(text, textFont);
        if (length > 0) {
            std::string reason;
            // An emoji is one glyph without a font, however many characters it has. If its art
            // cannot be made, the advance still keeps its place.
            glyphs.push_back({.emoji = Art::FromEmoji(text.substr(0, length), reason), .advance = kEmojiAdvance});
            continue;
        }
        const Font& font = FontFor(text[0], textFont);
        // The first character is already known to be no emoji, so the run has at least one
        // character and the outer loop always moves on. It ends before an emoji or a change of
        // font.
        do {
            ++length;
        } while (length < text.size() && EmojiLength(text.substr(length), textFont) == 0 &&
                 &FontFor(text[length], textFont) == &font);
        // The shaper counts characters from the start of the run, so `start` is added to find the
        // colour.
        for (const ShapedGlyph& glyph : font.Shape(text.substr(0, length))) {
            glyphs.push_back({&font, glyph.index, nullptr, glyph.offset, glyph.advance,
                              colored.colors[start + glyph.character], text[glyph.character] == ' '});
        }
    }
    return glyphs;
}

/// How many glyphs go on the next line: up to the last space that fits, or without one as many as fit.
std::size_t CountFitting(std::span<const TextGlyph> glyphs, float limit) {
    float width = 0;
    std::size_t afterSpace = 0;
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        width += glyphs[i].advance;
        // A space never causes a break itself, even beyond the limit; it hangs over the end of the
        // line.
        if (glyphs[i].isSpace) {
            afterSpace = i + 1;
        } else if (width > limit && i > 0) {
            // With a limit of 5 and advances of 1, "abc defg" breaks at e and returns 4, after the
            // space, while "abcdefg" returns 5. Since `i > 0`, a line takes at least one glyph
            // even if that is too wide, without which the caller would never finish.
            return afterSpace > 0 ? afterSpace : i;
        }
    }
    return glyphs.size();
}

void AddParagraph(std::span<const TextGlyph> glyphs, float limit, TextLayout& layout) {
    // Runs at least once, so an empty paragraph still gives a line and blank lines keep their
    // height.
    do {
        const std::size_t count = CountFitting(glyphs, limit);
        TextLine& line = layout.lines.emplace_back();
        line.glyphs.assign(glyphs.begin(), glyphs.begin() + static_cast<std::ptrdiff_t>(count));
        // Moved on first, so that the next loop drops the spaces only at a wrap. Those at the end
        // of a paragraph stay and count in its width.
        glyphs = glyphs.subspan(count);
        while (!glyphs.empty() && !line.glyphs.empty() && line.glyphs.back().isSpace) line.glyphs.pop_back();
        for (const TextGlyph& glyph : line.glyphs) line.width += glyph.advance;
        layout.width = std::max(layout.width, line.width);
    } while (!glyphs.empty());
}

TextLayout LayOut(std::string_view text, const TextStyle& style, float limit) {
    TextLayout layout;
    const auto font = text.empty() ? nullptr : Font::ForText(style.weight);
    // Without text or a font the layout has no lines at all, which `MeasureText` checks for.
    if (!font) return layout;
    ColoredText colored;
    if (style.colorTags) {
        colored = ReadColorTags(text);
    } else {
        colored.Append(text, std::nullopt);
    }
    // `<=` gives a closing line break its empty last line: "a\n" has size 2, and the round with
    // start 2 adds a second line.
    for (std::size_t start = 0; start <= colored.characters.size();) {
        const std::size_t end = std::min(colored.characters.find('\n', start), colored.characters.size());
        AddParagraph(Shape(colored, start, end, *font), limit, layout);
        start = end + 1;
    }
    return layout;
}

}  // namespace

std::shared_ptr<const TextLayout> TextLayout::Of(std::string_view text, const TextStyle& style, float width) {
    const bool wraps = style.fit == TextFit::Wrap && width > 0 && style.size > 0;
    // For a width of 200, an outline of 2 and a size of 20 the limit is 196 / 20 + 0.01 = 9.81.
    // Text that does not wrap gets the same limit at any width, and so shares one entry.
    const float limit =
        wraps ? (width - 2 * style.outlineWidth) / style.size + kWrapTolerance : std::numeric_limits<float>::max();
    // Must cover everything that `LayOut` reads. If it comes to depend on another field of the
    // style, that field belongs here, or texts would get each other's layouts.
    const std::uint64_t key = Fingerprint(text, style.weight, style.colorTags, limit);
    return layouts->Get(key, [&] {
        TextLayout layout = LayOut(text, style, limit);
        // Gives each line a fingerprint of its own, so that equal lines at different places still
        // differ.
        for (std::size_t i = 0; i < layout.lines.size(); ++i) layout.lines[i].fingerprint = Fingerprint(key, i);
        return layout;
    });
}

std::size_t TextLayout::CachedBytes() {
    return layouts->Bytes();
}

float TextLayout::Shrinkage(const TextStyle& style, float available) const {
    // A layout 10 wide at size 20 needs 200 without an outline; with 150 available the factor is
    // 0.75.
    const float needed = width * style.size + 2 * style.outlineWidth;
    return style.fit == TextFit::Shrink && available > 0 && needed > available ? available / needed : 1;
}

// The cache adds this number when it keeps a layout and subtracts it when it takes one out of the
// old generation, so it must not change in between. Emoji art is not counted.
std::size_t TextLayout::Bytes() const {
    std::size_t bytes = sizeof *this;
    for (const TextLine& line : lines) bytes += sizeof line + line.glyphs.size() * sizeof(TextGlyph);
    return bytes;
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
    const auto layout = TextLayout::Of(text, style, width);
    if (layout->lines.empty()) return {};
    const Vec2 size(layout->width * style.size + 2 * style.outlineWidth, layout->Height() * style.size);
    // The outline shrinks together with the text.
    return size * layout->Shrinkage(style, width);
}

}  // namespace engine
