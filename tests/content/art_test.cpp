// The pictures and rigs that the game asks for by name are all there and can be drawn.

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "support/app_test.h"

namespace {

using namespace engine;

class Art : public support::AppTest {
protected:
    void SetUp() override {
        Launch([] { SceneObject::Create("Canvas").Add<Canvas>(); });
    }

    /// Pictures are read only when they are drawn.
    void ExpectAllDrawn() {
        // The error list is read last, so that it also holds whatever the step and the drawing of
        // the screenshot put there.
        Step();
        EXPECT_TRUE(Screenshot(dataFolder + "/art.png"));
        EXPECT_THAT(Errors(), testing::IsEmpty());
    }
};

TEST_F(Art, EveryRigHasItsClipsAndDrawsThemInEverySkin) {
    struct Expected {
        std::string rig;
        std::vector<std::string> clips;
        int skins = 0;
    };
    const Expected rigs[] = {
        {"cat", {"Appear", "Idle", "Idle2"}},
        {"chest", {"Before", "Open", "After_Idle"}},
        {"gift_box", {"Idle_before", "Open", "Idle_after"}, 7},
        {"wheel_lights", {"Idle"}},
        {"star", {"full_star"}},
        {"light_string", {"Idle", "animation"}},
        {"hammer", {"Idle", "Hit", "Appear"}},
        {"butterfly", {"Fly"}, 30},
        {"bomb_blast", {"Explode"}},
    };
    for (const auto& [rig, clips, skins] : rigs) {
        for (const std::string& clip : clips) {
            // A rig listed without a skin count gives the range 0 to 0, so each clip is shown once
            // and SetSkin is left alone. With 7 the range is 1 to 7, so the three clips of
            // gift_box make 21 skeletons.
            for (int skin = std::min(1, skins); skin <= skins; ++skin) {
                auto& skeleton = Find("Canvas")->AddChild(rig).Add<Skeleton>("Graphics/Rigs/" + rig);
                skeleton.Object().SetScale(0.2f);
                if (skin > 0) skeleton.SetSkin(std::to_string(skin));
                // Halfway through after a second, when parts that start hidden have come out.
                skeleton.speed = skeleton.Play(clip) / 2;
            }
        }
    }
    // One wait serves all the skeletons, because each speed is fitted to its own clip: a clip of 3
    // seconds runs at speed 1.5 and so stands at 1.5 seconds now.
    Wait(1);
    ExpectAllDrawn();
}

TEST_F(Art, EveryComposedPictureFindsItsLayers) {
    std::vector<std::string> pictures;
    for (int land = 1; land <= 100; ++land) pictures.push_back(fmt::format("Graphics/Map/{}_1", land));
    for (int theme = 1; theme <= 12; ++theme) pictures.push_back(fmt::format("Graphics/Themes/preview_{}", theme));
    // All 112 pictures, 100 for the map and 12 for the themes, are placed before the check, so one
    // screenshot has to read them all.
    for (const std::string& picture : pictures) {
        SceneObject& object = Find("Canvas")->AddChild(picture);
        object.SetSizeDelta({40, 40});
        object.Add<Image>().sprite = Sprite::Load(picture);
    }
    ExpectAllDrawn();
}

}  // namespace
