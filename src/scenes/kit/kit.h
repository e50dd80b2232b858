#pragma once

/// The styled widgets that every screen is built from. Each function adds one child to `parent` and returns the part
/// of it that a caller is likely to keep; `.Object()` of that leads on.

#include <string>
#include <string_view>

#include "engine/ui/widgets.h"
#include "scenes/kit/palette.h"

namespace scenes::kit {

inline constexpr Vec2 kCenter{0.5f, 0.5f};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottomRight{1, 0};

/// Where a widget goes in its parent. Made with the functions below.
struct Place {
    Vec2 position;
    Vec2 sizeDelta;
    Vec2 anchorMin = kCenter;
    Vec2 anchorMax = kCenter;
    Vec2 pivot = kCenter;
};
/// A rectangle of `size` whose centre is `position` away from a point of the parent.
[[nodiscard]] Place At(Vec2 position, Vec2 size = {}, Vec2 anchor = kCenter);
/// The parent's whole rectangle, less margins.
[[nodiscard]] Place Filling(float margin = 0);
[[nodiscard]] Place Filling(float left, float top, float right, float bottom);
/// The parent's whole width, hanging from its top or standing on its bottom.
[[nodiscard]] Place AlongTop(float height);
[[nodiscard]] Place AlongBottom(float height);
void Put(SceneObject& object, const Place& place);

/// The sorting orders of the canvases and of what stands in the world between them.
namespace order {
inline constexpr int kBackground = -100;
inline constexpr int kBoard = 0;
inline constexpr int kScreens = 100;
inline constexpr int kOverScreens = 150;
inline constexpr int kPopups = 200;
inline constexpr int kBanners = 500;
inline constexpr int kOverlays = 900;
inline constexpr int kFullScreenAds = 1100;
inline constexpr int kTools = 1500;
}  // namespace order

/// A canvas that always shows the whole 1080 x 1920, with more around it on other screens. Null makes it a root.
Canvas& AddCanvas(SceneObject* parent, std::string name, int sortingOrder);
/// An empty rectangle.
SceneObject& Group(SceneObject& parent, std::string name, const Place& place = Filling());

/// A sliced sprite is stretched; any other keeps its proportions.
Image& Picture(SceneObject& parent, std::string name, Sprite sprite, const Place& place, Color color = kWhite);
/// By emoji or resource path.
Image& Picture(SceneObject& parent, std::string name, std::string_view picture, const Place& place);
/// Covers the parent, whatever its proportions, and stops the pointer.
Image& Backdrop(SceneObject& parent, std::string name, std::string_view picture);
/// A plain colour over the parent that stops the pointer.
Image& Blocker(SceneObject& parent, std::string name, Color color = kTransparent);

/// White with a dark outline, for coloured ground. One line that shrinks to fit.
Text& Label(SceneObject& parent, std::string name, std::string text, float size, const Place& place,
            Color outline = kWell);
/// Brown, for cards. One line that shrinks to fit.
Text& InkLabel(SceneObject& parent, std::string name, std::string text, float size, const Place& place);
/// Brown, lighter and wrapped.
Text& Paragraph(SceneObject& parent, std::string name, std::string text, float size, const Place& place);

/// Makes any object a button that sinks when pressed and greys its pictures when disabled. What is seen goes under
/// `FaceOf`, so that the button's own scale and position stay free for the game to animate.
void Dress(Button& button, Sprite body);
/// The same with a slab, which turns grey when disabled.
void Dress(Button& button, Tone tone);
[[nodiscard]] SceneObject& FaceOf(Button& button);

/// An empty slab. Its `image` is the slab.
Button& SlabButton(SceneObject& parent, std::string name, Tone tone, const Place& place);
/// Its text is the descendant "Label".
Button& TextButton(SceneObject& parent, std::string name, std::string text, Tone tone, const Place& place);
/// Its picture is the descendant "Icon".
Button& IconButton(SceneObject& parent, std::string name, Sprite icon, Tone tone, const Place& place);
/// A picture, then a text.
Button& IconTextButton(SceneObject& parent, std::string name, Sprite icon, std::string text, Tone tone,
                       const Place& place);
/// The red cross at a card's upper right corner, named "Close".
Button& CloseButton(SceneObject& card);

/// An on/off switch, 220 x 110, with the objects that a decoration swaps.
struct SwitchParts {
    Toggle& toggle;
    Image& track;
    SceneObject& onKnob;
    SceneObject& offKnob;
    Sprite onTrack;
    Sprite offTrack;
};
SwitchParts Switch(SceneObject& parent, std::string name, Vec2 position, Vec2 anchor = kCenter);

/// A framed cream card that stops the pointer, with a ribbon over its top edge whose text is the descendant "Title".
/// An empty title leaves the ribbon out. Content should stay 60 units inside, and 130 below the top.
SceneObject& Card(SceneObject& parent, std::string name, std::string title, const Place& place,
                  Tone ribbon = Tone::Danger);
/// A well with a bar in it. Returns the bar, whose `fillAmount` is the progress.
Image& ProgressBar(SceneObject& parent, std::string name, Tone tone, const Place& place, Color well = kCardWell);
/// A dark pill with a picture over its left end. Returns the text.
Text& Counter(SceneObject& parent, std::string name, Sprite icon, const Place& place);
/// A small pill with a text. Returns the text; the pill is its parent.
Text& Badge(SceneObject& parent, std::string name, std::string text, Tone tone, const Place& place);

/// Gives a scroll view its mask and its `content`: hanging from the top at the view's width when the view is
/// vertical, from the left at the view's height when it is horizontal, and `length` long.
void PrepareScrolling(ScrollView& view, float length);
InputField& TextField(SceneObject& parent, std::string name, std::string placeholder, const Place& place);
Dropdown& Choice(SceneObject& parent, std::string name, const Place& place);

}  // namespace scenes::kit
