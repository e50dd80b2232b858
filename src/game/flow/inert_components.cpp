/*
 * Fills labels with texts from an asset file, and gives two other components their small start-up
 * work: a timed banner call and the lookup of an animator.
 */
#include "game/flow/inert_components.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/host/device.h"
#include "engine/storage/resources.h"
#include "engine/ui/text.h"
#include "game/data/operation_level_data.h"

namespace game {
namespace {

constexpr float kBannerDelay = 30;
constexpr std::size_t kByteOrderMarkSize = 3;

void Fill(const Ref<Text>& label, const std::string& text) {
    // A label that is not set is skipped, so a scene may hold just some of the four.
    if (label) label->text = text;
}

}  // namespace

Routine ControllerPlugin::ShowBannerLater() {
    co_await Seconds(kBannerDelay);
    ShowBanner();
}

void ControllerLocalization::OnCreate() {
    systemLanguage_ = Device::Language();
}

void ControllerLocalization::ReadFromFile(const std::string& fileName) {
    // A file of the game's own, like the older level file; a name that would leave the assets reads nothing.
    const auto content = ReadFile(Resources::FileOf(fileName, ""));
    // Content shorter than the mark has to stop here, since substr throws when its start lies past
    // the end. Exactly 3 bytes pass and hand Load an empty string. On this early return the labels
    // and gofTime21 keep what they had.
    if (!content || content->size() < kByteOrderMarkSize) {
        Log::Error("Can't read");
        return;
    }
    const LocalizationData texts = OperationLocalizationData::Load(content->substr(kByteOrderMarkSize));
    Fill(GameOverFailBomb1, texts.gofbomb1);
    Fill(GameOverFailBomb2, texts.gofbomb2);
    Fill(GameOverTime1, texts.goftime1);
    Fill(GameOverTime21, texts.goftime21);
    *gofTime21 = texts.goftime21;
}

void Tovik::OnCreate() {
    animator_ = Object().Get<Animator>();
}

}  // namespace game
