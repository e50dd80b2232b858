/*
 * Checks that Instance() prefers the scene's own component and otherwise makes one object.
 */
#include "game/flow/singleton.h"

#include "support/app_test.h"

namespace game {
namespace {

class Lamp final : public Singleton<Lamp> {};

using Singletons = support::AppTest;

TEST_F(Singletons, TheScenesOwnIsFoundEvenWhenInactive) {
    Launch([] { SceneObject::Create("Hall").Add<Lamp>().Object().SetActive(false); });
    EXPECT_EQ(Lamp::Instance()->Object().Name(), "Hall");
}

TEST_F(Singletons, AMissingOneIsMadeButNeverMadeAgain) {
    Launch([] {});
    EXPECT_EQ(Lamp::Instance()->Object().Name(), "(singleton) Lamp");
    // The step lets the destruction take effect; afterwards Instance() gives null and makes no
    // replacement.
    Lamp::Instance()->Object().Destroy();
    Step();
    EXPECT_EQ(Lamp::Instance(), nullptr);
}

}  // namespace
}  // namespace game
