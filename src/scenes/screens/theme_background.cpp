/// The background of the game screen, and the themes it can wear.

#include <fmt/core.h>

#include "engine/host/device.h"
#include "engine/render/frame.h"
#include "engine/storage/json_record.h"
#include "engine/storage/prefs.h"
#include "engine/storage/resources.h"
#include "game/data/player_data.h"
#include "game/progress/theme_manager.h"
#include "scenes/kit/kit.h"
#include "scenes/level_scene.h"

namespace scenes {
namespace {

using namespace kit;

constexpr std::string_view kLight = "Graphics/Themes/light";

// One entry of the theme list. The strings in Describe are the keys of the JSON file, so they must
// change together with it. The colour stays text here and is parsed in LoadThemeViews.
struct ThemeRecord {
    int id = 0;
    game::ThemeManager::ThemeViewType type{};
    int imageID = 0;
    std::string color;
    void Describe(JsonFields& field) { field("id", id)("type", type)("imageID", imageID)("color", color); }
};

struct ThemeList {
    std::vector<ThemeRecord> themes;
    void Describe(JsonFields& field) { field("themes", themes); }
};

// A list that can't be parsed gives no themes, and a colour that can't be parsed becomes white;
// neither stops the loading.
std::vector<game::ThemeView> LoadThemeViews() {
    const std::string text = Resources::LoadText("Graphics/Themes/themes").value_or("");
    const ThemeList list = FromJson<ThemeList>(text).value_or(ThemeList());
    std::vector<game::ThemeView> views;
    for (const ThemeRecord& theme : list.themes) {
        views.push_back({.id = theme.id,
                         .type = theme.type,
                         .color = Color::Parse(theme.color).value_or(kWhite),
                         .imageID = theme.imageID,
                         .previewImg = Sprite::Load(fmt::format("Graphics/Themes/preview_{}", theme.id))});
    }
    return views;
}

}  // namespace

// There is no wait in this routine: once started, it runs through to its end.
Routine PrewarmThemeBackground() {
    const std::vector<game::ThemeView> views = LoadThemeViews();
    // The pointer leads into the local vector, so the vector must stay alive and unchanged while
    // it is used.
    const game::ThemeView* view = game::FindById(views, Prefs::GetInt(game::PlayerData::prefKeyActiveTheme));
    // Until another is chosen, the theme is the picture that the loading screen shows.
    if (!view) co_return;
    const bool isPicture = view->type == game::ThemeManager::ThemeViewType::Image;
    // A theme of any type but Image uses the shared light picture, the same one that
    // BuildThemeBackground puts in its "Light" layer.
    const Sprite picture = isPicture ? game::ThemeManager::LoadBackgroundImage(view->imageID) : Sprite::Load(kLight);
    // The larger ratio makes the picture cover the screen. For a screen of 1080 by 1920 and a
    // picture of 1000 by 1000, the ratios are 1.08 and 1.92, so it is prepared at 1920 by 1920.
    const Vec2 ratio = Screen::Size() / picture.NaturalSize();
    Prewarm(picture, picture.NaturalSize() * std::max(ratio.x, ratio.y));
}

void BuildThemeBackground(SceneObject& gameScreen) {
    Canvas& canvas = AddCanvas(&gameScreen, "Background", order::kBackground);
    canvas.takesPointer = false;

    auto& themes = canvas.Object().Add<game::ThemeManager>();
    themes.themeViews = LoadThemeViews();
    themes.bgImage = Backdrop(canvas.Object(), "Theme", "Graphics/Themes/1");
    themes.bgLight = Backdrop(canvas.Object(), "Light", kLight).Object();
    // The light layer lies over the theme picture and starts hidden, so the default picture shows
    // until the theme manager changes that.
    themes.bgLight->SetActive(false);
}

}  // namespace scenes
