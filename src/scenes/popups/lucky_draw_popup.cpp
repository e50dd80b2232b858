/*
 * Builds the lucky wheel. The prizes are read from a resource and are accepted only as a full set,
 * since each belongs to one painted sector of the disc. A prize's id is its sector's index, and
 * the same id gives the place of its icon and the angle listed for the wheel manager. The popup
 * keeps the prizes and the manager keeps the angles, in the same order.
 */
#include "engine/core/log.h"
#include "engine/storage/json_record.h"
#include "engine/storage/resources.h"
#include "game/popups/ui_popup_lucky_draw.h"
#include "game/progress/rewards.h"
#include "scenes/level_scene.h"
#include "scenes/popups/popup_kit.h"
#include "scenes/popups/reward_kit.h"

namespace scenes {
namespace {

using namespace kit;
using game::UIPopupLuckyDraw;

/// The picture's sectors, the first at the top and the others clockwise from it.
constexpr std::size_t kSectors = 8;
constexpr float kSectorAngle = 360.f / kSectors;

struct WheelTable {
    // The key in the resource must be "prizes", as `Describe` names it.
    std::vector<std::string> prizes;
    void Describe(JsonFields& field) { field("prizes", prizes); }
};

/// None, with a logged error, unless every sector has its one prize.
std::vector<game::WheelReward> LoadPrizes() {
    constexpr std::string_view kPath = "Levels/wheel";
    // A resource that is absent or can't be parsed becomes an empty table, so it ends in the same
    // error as a wrong count.
    const auto table = FromJson<WheelTable>(Resources::LoadText(kPath).value_or("")).value_or(WheelTable());
    std::vector<game::WheelReward> prizes;
    for (const std::string& text : table.prizes) {
        const auto rewards = game::ReadRewards(text);
        // An entry that does not hold exactly one reward is left out. Ids are given by the place
        // in the result, so they run from 0 without gaps. Eight entries with one left out make
        // seven, and the whole set is refused.
        if (rewards.size() == 1) prizes.push_back({static_cast<int>(prizes.size()), rewards.front()});
    }
    if (prizes.size() == kSectors) return prizes;
    Log::Error("{} must hold {} prizes", kPath, kSectors);
    return {};
}

void AddWheel(UIPopupLuckyDraw& popup, SceneObject& content) {
    SceneObject& disc = Picture(content, "Wheel", "Graphics/UI/wheel", At({}, Vec2(800))).Object();
    auto& wheel = content.Add<game::WheelManager>();
    popup.wheelManager = wheel;
    wheel.rotateWheel = disc;
    // A quadratic ease-out, which is how the ticks of the spin's sound slow down.
    wheel.spinCurves = {{{{.time = 0, .value = 0, .outTangent = 2}, {.time = 1, .value = 1}}}};

    popup.wheelRewards = LoadPrizes();
    // With no prizes the disc stays without icons and the list of angles stays empty.
    for (const auto& [id, prize] : popup.wheelRewards) {
        const float angle = kSectorAngle * static_cast<float>(id);
        // Sector 1 lies 45 degrees clockwise and is listed as 315, sector 7 as 45. Sector 0 is
        // listed as 0 because the subtraction would give 360.
        wheel.listItemAngle.push_back(id == 0 ? 0 : 360 - angle);
        // The point above the centre is turned clockwise to the sector, so sector 1 lands near
        // (180, 180). The group is then turned by the same angle, which keeps the icon outward of
        // its amount.
        SceneObject& sector = Group(disc, "Prize", At(Rotated({0, 255}, -angle)));
        sector.SetRotation(-angle);
        Picture(sector, "Icon", RewardIcon(prize.rewType), At({0, 30}, Vec2(116)));
        Text& amount = InkLabel(sector, "Amount", "x " + std::to_string(prize.amount), 50, At({0, -60}, {140, 64}));
        amount.style.outlineWidth = 5;
        amount.style.outlineColor = kWhite;
    }

    popup.lightAnim = AddRig(content, "Lights", "wheel_lights", {});
    // Hub and pointer are siblings of the disc and not its children, so they stay still when it
    // turns.
    Picture(content, "Hub", "Graphics/UI/wheel_hub", At({}, Vec2(180)));
    Picture(content, "Pointer", "Graphics/UI/wheel_pointer", At({0, 432}, {120, 160}));
}

}  // namespace

void BuildLuckyDrawPopup(game::UIPopupController& popups) {
    auto& popup = AddSlidingPopup<UIPopupLuckyDraw>(popups, game::PopupKind::LuckyDraw, "LuckyDrawPopup", "Lucky wheel",
                                                    {kPopupWidth, 1260});
    SceneObject& content = *popup.popupContent;
    SceneObject& stand = Group(content, "Stand", At({0, 60}));
    // Shrinks the wheel and all that is on it together: the disc of 800 takes 688 units of the
    // card.
    stand.SetScale(0.86f);
    AddWheel(popup, stand);

    // Both spin buttons have this place, so only one can be of use at a time. The popup holds both
    // to switch between them.
    const Place buttonPlace = At({0, -475}, {540, 160});
    popup.spinBtn = TextButton(content, "FreeSpin", "Free spin", Tone::Main, buttonPlace);
    popup.spinBtn->onClick.Wire(popup, &UIPopupLuckyDraw::SpinClick);
    popup.spinWatchBtn =
        IconTextButton(content, "AdSpin", Symbol(Glyph::Video), "Spin again", Tone::Accent, buttonPlace);
    popup.spinWatchBtn->onClick.Wire(popup, &UIPopupLuckyDraw::SpinWatchClick);
    popup.closeBtn = CloseButton(content);
    popup.closeBtn->onClick.Wire(popup, &UIPopupLuckyDraw::OnClosePopupClick);
}

}  // namespace scenes
