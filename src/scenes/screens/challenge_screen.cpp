/// The challenge map, and the ten pages that it shows in turn.

#include <fmt/core.h>

#include "engine/scene/template.h"
#include "engine/storage/json_record.h"
#include "engine/storage/resources.h"
#include "game/progress/challenge_manager.h"
#include "game/screens/controller_ui_main_menu.h"
#include "game/screens/ui_map_challenge.h"
#include "scenes/level_scene.h"
#include "scenes/screens/menu_kit.h"

namespace scenes {
namespace {

using namespace kit;

constexpr Vec2 kPictureSize{1920, 2400};
/// Enough to cover a screen of 9:21.
constexpr float kPageScale = 1.05f;
constexpr Vec2 kStopSize{164, 150};
// Shared by the placeholders, the level buttons and the manager's sprites, so that the shapes
// match when one takes another's place.
constexpr float kStopRadius = 66;

/// One member of the file that lists every page's stops.
struct PageStops {
    std::string page;
    std::vector<std::vector<float>> points;
    // The field's name is the page's own name, known only at run time. Reading the record
    // therefore picks that page's list out of the file and passes over the others, and `page` must
    // be set before the read.
    void Describe(JsonFields& field) { field(page, points); }
};

/// Where the levels stand on a page's picture, from the first to the last.
std::vector<Vec2> LoadStops(const std::string& page) {
    PageStops record{page, {}};
    // A missing file counts as an empty text instead of stopping the build.
    const std::string text = Resources::LoadText("Graphics/ChallengeMap/pages").value_or("");
    const auto read = [&record](JsonFields& fields) { fields.Visit(record); };
    JsonFields::Read(text, read, nullptr);

    std::vector<Vec2> stops;
    for (const std::vector<float>& point : record.points) {
        // A point without exactly two numbers is skipped, and the stops after it move up by one:
        // if the second of three is malformed, the third becomes level 2.
        if (point.size() == 2) stops.emplace_back(point[0], point[1]);
    }
    return stops;
}

void AddStop(SceneObject& ground, game::UIMapChallenge& page, Vec2 position) {
    // Numbers start at 1 and come from the stops added so far. This relies on the call adding
    // exactly one entry to uiLevelChallenges, at its end.
    const std::string number = std::to_string(page.uiLevelChallenges.size() + 1);
    const Place place = At(position + Vec2(0, 26), kStopSize);
    const Place face = Filling(0, 0, 0, 14);

    // The placeholder and the level button share one place, and both lists grow together, so index
    // i in levelTexts and in uiLevelChallenges means the same stop.
    Image& placeholder = Picture(ground, "Placeholder" + number, Slab(Tone::Disabled, kStopRadius), place);
    Label(placeholder.Object(), "Label", number, 72, face, ShadesOf(Tone::Disabled).lip);
    Picture(placeholder.Object(), "Lock", "🔒", At({62, -46}, {64, 64}));
    page.levelTexts.emplace_back(placeholder.Object());

    auto& level = Group(ground, "Level" + number, place).Add<game::UILevelChallenge>();
    level.button = level.Object().Add<Button>();
    Dress(*level.button, Slab(Tone::Main, kStopRadius));
    Label(FaceOf(*level.button), "Label", number, 80, face);
    level.starsActive = AddStarMarks(level.Object(), {0, -92}, 66);
    page.uiLevelChallenges.emplace_back(level);
}

void BuildPage(SceneObject& root, const std::string& name, Tone tone) {
    Put(root, Filling());
    auto& page = root.Add<game::UIMapChallenge>();
    // Moved down by half the bar's height, which centres the picture in the room below the bar.
    SceneObject& ground = Group(root, "Ground", At({0, -kPageBarHeight / 2}, kPictureSize));
    // Scales the stops along with the picture, so their points stay on the right spots of the
    // landscape.
    ground.SetScale(kPageScale);
    const Sprite picture = Sprite::Load("Graphics/ChallengeMap/" + name);
    // Mirror images carry the landscape on in a wide window.
    for (const float side : {-1.f, 1.f}) {
        // Set 1916 from the middle instead of 1920, so that 4 units overlap and no seam shows. The
        // main picture is added afterwards and covers the overlap.
        Picture(ground, "Beyond", picture, At({side * (kPictureSize.x - 4), 0}, kPictureSize))
            .Object()
            .SetScale({-1, 1});
    }
    Picture(ground, "Picture", picture, Filling());
    for (const Vec2& stop : LoadStops(name)) AddStop(ground, page, stop);
    AddPageBar(root, tone);
}

// Registers builders without building a page; the pictures and stops are loaded when a template is
// used. Names run from "NormalMapBG_0" upwards, and the same name finds the picture, the stops and
// the template.
void RegisterPages(std::string_view kind, Tone tone) {
    for (int number = 0; number < game::ChallengeManager::kPagesPerKind; ++number) {
        const std::string name = fmt::format("{}MapBG_{}", kind, number);
        Template::Register("Graphics/ChallengeMap/Prefabs/" + name,
                           Template(name, [name, tone](SceneObject& root) { BuildPage(root, name, tone); }));
    }
}

SceneObject& AddAvatar(SceneObject& root) {
    SceneObject& avatar = Group(root, "Avatar", At({}, {128, 160}));
    AddSwing(Picture(avatar, "Pin", "Graphics/UI/avatar", Filling()).Object(), AnimationClip::Property::Y, 20, 40,
             1.2f);
    return avatar;
}

}  // namespace

void BuildChallengeScreen(SceneObject& root, game::ControllerUIMainMenu& home) {
    // The templates are registered before the manager is created, so that its pages can be found
    // from the start.
    RegisterPages("Normal", Tone::Second);
    RegisterPages("Crazy", Tone::Crazy);

    // On an object of its own, since the countdown runs on every screen.
    auto& challenge = SceneObject::Create("ChallengeManager").Add<game::ChallengeManager>();
    challenge.mapButtonSprs = {Slab(Tone::Main, kStopRadius), Slab(Tone::Accent, kStopRadius)};
    challenge.mapArea = Group(root, "MapArea");
    challenge.crazyMapArea = Group(root, "CrazyMapArea");
    // Created after the map areas, so the avatar lies over the pages. The title and the back
    // button follow for the same reason: a page brings its own bar, which would otherwise cover
    // them.
    challenge.avatar = AddAvatar(root);
    challenge.pageTitle = Label(root, "PageTitle", "", 76, At({0, -88}, {700, 120}, kTop));
    // Only handed over here; the click is not wired in this function.
    home.ButtonCloseChallengeMap = AddBackButton(root);
}

}  // namespace scenes
