/*
 * Builds styled widgets out of child objects, images and texts. A caller describes a rectangle as
 * a `Place`; `Group` makes a child and `Put` applies the place, and the picture and text builders
 * add one component on top. Buttons are layered: `Dress` adds a still touch area and a moving
 * face, then captions and icons go under `FaceOf`, so dressing must come first. Looks that follow
 * a button's state are driven by handlers on `onStateChanged`, tied to the life of the button or
 * label. Vertical positions grow upwards.
 */
#include "scenes/kit/kit.h"

#include <algorithm>

#include "engine/ui/fields.h"
#include "engine/ui/scroll_view.h"

namespace scenes::kit {
namespace {

/// How far a slab's face stands above its middle, on its lip.
constexpr float kRise = 6;
constexpr float kSink = 7;
constexpr float kFieldTextSize = 40;

Text& AddText(SceneObject& parent, std::string name, std::string text, TextStyle style, Color color,
              const Place& place) {
    auto& label = Group(parent, std::move(name), place).Add<Text>();
    label.text = std::move(text);
    label.style = style;
    label.color = color;
    return label;
}

/// The height that a place gives, or a usual one where it depends on the parent.
float HeightOf(const Place& place) {
    constexpr float kUsualHeight = 130;
    // With both anchors at one height, `sizeDelta.y` is the height itself; with anchors apart it
    // is only the difference from the parent. `Filling()` would give 0, and text sized from that
    // would vanish, so such places count as 130.
    return place.anchorMin.y == place.anchorMax.y ? place.sizeDelta.y : kUsualHeight;
}

// Adds a button's text under its face. Card slabs are pale and take brown text without an outline;
// the other tones take white text, outlined in their lip colour darkened by a fifth.
Text& Caption(Button& button, std::string text, Tone tone, float size, const Place& place) {
    if (tone == Tone::Card) return InkLabel(FaceOf(button), "Label", std::move(text), size, place);
    const Color outline = Lerp(ShadesOf(tone).lip, kBlack, 0.2f);
    Text& label = Label(FaceOf(button), "Label", std::move(text), size, place, outline);
    // The outline turns grey with the slab and comes back with it. The connection ends with the
    // label, which the handler holds by reference.
    button.onStateChanged.Connect(Owner::WhileExists(label), [&label, outline](Button::State state) {
        label.style.outlineColor = state == Button::State::Disabled ? ShadesOf(Tone::Disabled).lip : outline;
    });
    return label;
}

/// The white box of a field. Returns its text.
Text& FieldBox(Button& field) {
    constexpr float kRadius = 28;
    SceneObject& object = field.Object();
    Picture(object, "Frame", Rounded(kRadius), Filling(), ShadesOf(Tone::Card).lip).takesPointer = true;
    // Inset by 5 with a radius 5 smaller, so the rim keeps its width around the corners.
    field.image = Picture(object, "Box", Rounded(kRadius - 5), Filling(5));
    Text& text = InkLabel(object, "Value", "", kFieldTextSize, Filling(30, 0, 80, 0));
    text.style.weight = FontWeight::Bold;
    text.style.horizontal = HorizontalAlign::Left;
    text.style.colorTags = false;
    return text;
}

}  // namespace

Place At(Vec2 position, Vec2 size, Vec2 anchor) {
    return {position, size, anchor, anchor};
}

Place Filling(float margin) {
    return Filling(margin, margin, margin, margin);
}

Place Filling(float left, float top, float right, float bottom) {
    // Between corner anchors, `sizeDelta` is what the rectangle gains on its parent and `position`
    // is the shift of its centre. Margins of 30, 0, 80, 0 in a parent 400 wide give a width of 290
    // and a shift of -25, so it runs from 30 to 320. A negative margin reaches outside the parent.
    return {Vec2(left - right, bottom - top) / 2.f, {-left - right, -top - bottom}, kBottomLeft, kTopRight};
}

Place AlongTop(float height) {
    return {{}, {0, height}, kTopLeft, kTopRight, kTop};
}

Place AlongBottom(float height) {
    return {{}, {0, height}, kBottomLeft, kBottomRight, kBottom};
}

void Put(SceneObject& object, const Place& place) {
    object.SetAnchors(place.anchorMin, place.anchorMax);
    object.SetPivot(place.pivot);
    object.SetSizeDelta(place.sizeDelta);
    object.SetAnchoredPosition(place.position);
}

Canvas& AddCanvas(SceneObject* parent, std::string name, int sortingOrder) {
    SceneObject& object = parent ? parent->AddChild(std::move(name)) : SceneObject::Create(std::move(name));
    auto& canvas = object.Add<Canvas>(sortingOrder);
    canvas.showsWholeReference = true;
    canvas.Fit();
    return canvas;
}

SceneObject& Group(SceneObject& parent, std::string name, const Place& place) {
    SceneObject& object = parent.AddChild(std::move(name));
    Put(object, place);
    return object;
}

Image& Picture(SceneObject& parent, std::string name, Sprite sprite, const Place& place, Color color) {
    auto& image = Group(parent, std::move(name), place).Add<Image>();
    // The border has to be read before the sprite is moved into the image on the next line. A zero
    // border means that it is not sliced.
    image.fit = sprite.Border() == Vec2() ? Image::Fit::Inside : Image::Fit::Stretch;
    image.sprite = std::move(sprite);
    image.color = color;
    return image;
}

Image& Picture(SceneObject& parent, std::string name, std::string_view picture, const Place& place) {
    return Picture(parent, std::move(name), Sprite::Load(picture), place);
}

Image& Backdrop(SceneObject& parent, std::string name, std::string_view picture) {
    Image& image = Picture(parent, std::move(name), picture, Filling());
    image.fit = Image::Fit::Cover;
    image.takesPointer = true;
    return image;
}

Image& Blocker(SceneObject& parent, std::string name, Color color) {
    Image& image = Picture(parent, std::move(name), Sprite(), Filling(), color);
    image.takesPointer = true;
    return image;
}

Text& Label(SceneObject& parent, std::string name, std::string text, float size, const Place& place, Color outline) {
    // The outline grows with the text but stays at 3 or more: size 68 gets 5.78, while size 30
    // would get 2.55 and gets 3.
    const TextStyle style{.size = size, .outlineWidth = std::max(3.f, size * 0.085f), .outlineColor = outline};
    return AddText(parent, std::move(name), std::move(text), style, kWhite, place);
}

Text& InkLabel(SceneObject& parent, std::string name, std::string text, float size, const Place& place) {
    return AddText(parent, std::move(name), std::move(text), {.size = size}, kInk, place);
}

Text& Paragraph(SceneObject& parent, std::string name, std::string text, float size, const Place& place) {
    const TextStyle style{.size = size, .weight = FontWeight::Bold, .fit = TextFit::Wrap};
    return AddText(parent, std::move(name), std::move(text), style, kInk, place);
}

void Dress(Button& button, Sprite body) {
    SceneObject& object = button.Object();
    // The pointer is taken by a rectangle that stays put, so that a press at the edge is not lost as the face sinks.
    Blocker(object, "Touch");
    SceneObject& face = Group(object, "Face");
    if (body) button.image = Picture(face, "Body", std::move(body), Filling());

    // Pictures are looked up on each change, so icons added after dressing are dimmed too. The
    // body is passed over, since its disabled look comes from the button's colours or the grey
    // slab. `face` is held by reference and must stay under the button.
    button.onStateChanged.Connect(Owner::WhileExists(button), [&button, &face](Button::State state) {
        face.SetAnchoredPosition({0, state == Button::State::Pressed ? -kSink : 0});
        const Color tint = state == Button::State::Disabled ? Color{0.8f, 0.8f, 0.8f, 0.6f} : kWhite;
        for (Image* picture : face.GetAllInChildren<Image>()) {
            if (picture != button.image.Get()) picture->tint = tint;
        }
    });
}

void Dress(Button& button, Tone tone) {
    Dress(button, Slab(tone));
    button.colors.disabled = kWhite;
    // The game may give the slab another picture, so the one to come back to is read when the button turns grey.
    auto grey = [&button, gray = Slab(Tone::Disabled), own = Sprite()](Button::State state) mutable {
        Sprite& shown = button.image->sprite;
        if (state == Button::State::Disabled) {
            // Saved only while something other than grey is showing: a second disabled event in a
            // row would otherwise store grey as the picture to come back to.
            if (shown != gray) own = std::exchange(shown, gray);
        } else if (shown == gray && own) {
            // Put back only if grey is still showing, so a picture that was set while the button
            // was disabled stays.
            shown = own;
        }
    };
    button.onStateChanged.Connect(Owner::WhileExists(button), std::move(grey));
}

SceneObject& FaceOf(Button& button) {
    // Finds the face by name, so the button must have been dressed and the name must stay as
    // `Dress` gives it.
    return *button.Object().FindDescendant("Face");
}

Button& SlabButton(SceneObject& parent, std::string name, Tone tone, const Place& place) {
    auto& button = Group(parent, std::move(name), place).Add<Button>();
    Dress(button, tone);
    return button;
}

Button& TextButton(SceneObject& parent, std::string name, std::string text, Tone tone, const Place& place) {
    Button& button = SlabButton(parent, std::move(name), tone, place);
    // The bottom margin of 12 lifts the middle of the text by 6, onto the face above the lip. A
    // slab 130 high gets a text size of 54.6.
    Caption(button, std::move(text), tone, HeightOf(place) * 0.42f, Filling(28, 0, 28, 2 * kRise));
    return button;
}

Button& IconButton(SceneObject& parent, std::string name, Sprite icon, Tone tone, const Place& place) {
    Button& button = SlabButton(parent, std::move(name), tone, place);
    Picture(FaceOf(button), "Icon", std::move(icon), At({0, kRise}, Vec2(HeightOf(place) * 0.58f)));
    return button;
}

Button& IconTextButton(SceneObject& parent, std::string name, Sprite icon, std::string text, Tone tone,
                       const Place& place) {
    constexpr float kMargin = 36;
    const float iconSize = HeightOf(place) * 0.54f;
    Button& button = SlabButton(parent, std::move(name), tone, place);
    Picture(FaceOf(button), "Icon", std::move(icon), At({kMargin + iconSize / 2, kRise}, Vec2(iconSize), kLeft));
    Caption(button, std::move(text), tone, HeightOf(place) * 0.4f,
            Filling(kMargin + iconSize + 12, 0, kMargin, 2 * kRise));
    return button;
}

Button& CloseButton(SceneObject& card) {
    // The centre lies 36 inside both edges, so the button sticks out 22 to the right of the card
    // and 24 above it.
    return IconButton(card, "Close", Symbol(Glyph::Close), Tone::Danger, At({-36, -36}, {116, 120}, kTopRight));
}

SwitchParts Switch(SceneObject& parent, std::string name, Vec2 position, Vec2 anchor) {
    SceneObject& object = Group(parent, std::move(name), At(position, {220, 110}, anchor));
    auto& toggle = object.Add<Toggle>();
    Blocker(object, "Touch");
    const Sprite onTrack = Pill(Tone::Main, 46);
    const Sprite offTrack = Pill(Tone::Disabled, 46);
    Image& track = Picture(object, "Track", offTrack, Filling(0, 9, 0, 9));
    toggle.image = track;

    const auto knob = [&object](const std::string& state, float side, Tone tone) -> SceneObject& {
        SceneObject& group = Group(object, state);
        // `side` is 1 or -1. A knob 76 wide, 64 from the middle, reaches 102 of the 110, leaving 8
        // to the track's end, as much as above and below it. The text goes to the other side.
        Picture(group, "Knob", Rounded(38), At({side * 64, 0}, {76, 76}));
        Label(group, "Label", state, 36, At({side * -40, 0}, {100, 60}), ShadesOf(tone).lip);
        return group;
    };
    SceneObject& on = knob("On", 1, Tone::Main);
    SceneObject& off = knob("Off", -1, Tone::Disabled);
    // The switch begins in its off look, and nothing here follows the toggle: the caller gets the
    // parts to swap.
    on.SetActive(false);
    return {toggle, track, on, off, onTrack, offTrack};
}

SceneObject& Card(SceneObject& parent, std::string name, std::string title, const Place& place, Tone ribbon) {
    constexpr float kRadius = 76;
    constexpr float kFrame = 30;
    constexpr float kLip = 18;
    SceneObject& card = Group(parent, std::move(name), place);
    // A top margin of 18 and a bottom one of -18 keep the size and move the box 18 down, so it
    // shows below the frame.
    Picture(card, "Lip", Rounded(kRadius), Filling(0, kLip, 0, -kLip), ShadesOf(Tone::Accent).lip);
    Picture(card, "Frame", Plate(Tone::Accent, kRadius), Filling()).takesPointer = true;
    Picture(card, "Paper", Plate(Tone::Card, kRadius - kFrame + 4), Filling(kFrame));
    if (title.empty()) return card;

    // A card 800 wide gets a ribbon of 540, one of 600 gets the least, 420, and one of 900 the
    // most, 640. A card that fills its parent has a `sizeDelta.x` of 0 and also gets 420.
    const float width = std::clamp(place.sizeDelta.x - 260, 420.f, 640.f);
    Image& slab = Picture(card, "Ribbon", Slab(ribbon, 56), At({0, -10}, {width, 156}, kTop));
    slab.takesPointer = true;
    Label(slab.Object(), "Title", std::move(title), 68, Filling(40, 0, 40, 2 * kRise), ShadesOf(ribbon).lip);
    return card;
}

Image& ProgressBar(SceneObject& parent, std::string name, Tone tone, const Place& place, Color well) {
    constexpr float kInset = 6;
    const float radius = HeightOf(place) / 2;
    SceneObject& object = Picture(parent, std::move(name), Rounded(radius), place, well).Object();
    // A height of 60 gives the well a radius of 30 and the bar 24, with a height of 48 left for
    // it. The height has to be above 12, or the inset leaves nothing.
    Image& bar = Picture(object, "Fill", Pill(tone, radius - kInset), Filling(kInset));
    bar.fill = Image::Fill::Horizontal;
    bar.fillAmount = 0;
    return bar;
}

Text& Counter(SceneObject& parent, std::string name, Sprite icon, const Place& place) {
    const float height = HeightOf(place);
    SceneObject& pill = Picture(parent, std::move(name), Rounded(height / 2), place, kWell.WithAlpha(0.75f)).Object();
    // At a height of 80 the icon is 96 across and centred 28 from the left, so it hangs out by 20
    // and ends at 76; the text starts at 84.
    Picture(pill, "Icon", std::move(icon), At({height * 0.35f, 0}, Vec2(height * 1.2f), kLeft));
    return Label(pill, "Value", "", height * 0.56f, Filling(height * 1.05f, 0, height * 0.3f, 0));
}

Text& Badge(SceneObject& parent, std::string name, std::string text, Tone tone, const Place& place) {
    const float height = HeightOf(place);
    const Shades shades = ShadesOf(tone);
    SceneObject& pill = Picture(parent, std::move(name), Rounded(height / 2), place, shades.bottom).Object();
    return Label(pill, "Value", std::move(text), height * 0.62f, Filling(8, 0, 8, 0), shades.lip);
}

void PrepareScrolling(ScrollView& view, float length) {
    SceneObject& object = view.Object();
    object.Add<Mask>().takesPointer = true;
    const Place fromLeft{{}, {length, 0}, kBottomLeft, kTopLeft, kLeft};
    // `horizontal` must be set before the call, since it decides which way the content is laid.
    // Call this once per view: each call adds a mask and a new `Content`.
    view.content = Group(object, "Content", view.horizontal ? fromLeft : AlongTop(length));
    if (view.horizontal) view.vertical = false;
}

InputField& TextField(SceneObject& parent, std::string name, std::string placeholder, const Place& place) {
    auto& field = Group(parent, std::move(name), place).Add<InputField>();
    field.label = FieldBox(field);
    field.placeholder = AddText(field.Object(), "Placeholder", std::move(placeholder), field.label->style,
                                kInk.WithAlpha(0.45f), Filling(30, 0, 30, 0))
                            .Object();
    return field;
}

Dropdown& Choice(SceneObject& parent, std::string name, const Place& place) {
    constexpr float kRowHeight = 84;
    // The open list is lifted over whatever was built after the widget.
    constexpr int kLift = 1;

    auto& choice = Group(parent, std::move(name), place).Add<Dropdown>();
    choice.caption = FieldBox(choice);
    // The play symbol points right; the quarter turn makes it point down.
    Picture(choice.Object(), "Arrow", Symbol(Glyph::Play), At({-48, 0}, {36, 36}, kRight), kInk)
        .Object()
        .SetRotation(-90);

    Image& list = Picture(choice.Object(), "List", Rounded(20), {{0, -6}, {}, kBottomLeft, kBottomRight, kTop},
                          ShadesOf(Tone::Card).lip);
    list.sortingOrder = kLift;
    list.Object().SetActive(false);
    choice.list = list.Object();
    // The style is captured by value, so building a row does not need the caption, and a later
    // change to the caption's style does not reach the rows.
    choice.optionTemplate = Template("Option", [style = choice.caption->style](SceneObject& row) {
        Put(row, AlongTop(kRowHeight));
        Image& box = Picture(row, "Box", Rounded(18), Filling(3));
        box.takesPointer = true;
        box.sortingOrder = kLift;
        row.Add<Button>().image = box;
        AddText(row, "Label", "", style, kInk, Filling(30, 0, 30, 0)).sortingOrder = kLift;
    });
    return choice;
}

}  // namespace scenes::kit
