/*
 * Holds the script of the tutorials and builds the objects that act it out. Small functions make
 * one kind of step each: a pair on the board, a booster to press or a dialog. Tutorials groups the
 * steps by level, and BuildTutorial gives the result to the manager along with its hands, sign,
 * shade and bubble. Those props start hidden, and it is for the manager to show them.
 */
#include "game/screens/controller_ui_game_play.h"
#include "game/tutorial/tutorial_manager.h"
#include "scenes/board/templates.h"
#include "scenes/board/tutorial_pictures.h"
#include "scenes/level_scene.h"

namespace scenes {
namespace {

using namespace kit;
using game::TutorialType;
using Step = game::TutorialStepData;

constexpr Vec2 kAboveTheBoosters{0, -260};
// The hand points up when unturned, so half a turn aims it down at the booster buttons.
constexpr float kPointingDown = 180;

Step Pair(std::vector<int> slots) {
    return {.stepType = TutorialType::SlotGray, .isShowHandTut = true, .slots = std::move(slots)};
}

// A pair that cannot be joined yet. It differs from Pair in nothing but the wrong-move flag.
Step BlockedPair(std::vector<int> slots) {
    Step step = Pair(std::move(slots));
    step.isWrongTut = true;
    return step;
}

// The step keeps the button's own object as its highlight, so the real button is shown and not a
// copy.
Step Booster(const Button& button, game::InGameBoostType booster, std::string text) {
    return {.stepType = TutorialType::Mask,
            .isShowHandTutUI = true,
            .highlightUI = button.Object(),
            .tutText = std::move(text),
            .textPos = kAboveTheBoosters,
            .handRotate = kPointingDown,
            .tutBooster = game::TutorialNumberOf(booster)};
}

// The enum's value is the index into the popup's pictures: Bricks is 0 and Hammer is 3. Reordering
// TutorialPicture without the popup would put the wrong picture beside a text.
Step Dialog(TutorialPicture picture, std::string title, std::string content) {
    return {.stepType = TutorialType::OpenDialog,
            .dialogTitle = std::move(title),
            .dialogContent = std::move(content),
            .dialogIndex = static_cast<int>(picture)};
}

/// The slots are those of level 1's shape.
game::TutorialData Paths() {
    // The order of the steps matters. Slots 1 and 7 are first shown as blocked, then 2 and 3 are
    // matched, and after that the same 1 and 7 come back as an ordinary pair. The other slots
    // appear once each, so no step asks for a tile that an earlier one has removed.
    return {.level = 1,
            .disableAllBooster = true,
            .disableTime = true,
            .tutorialStepDatas = {
                Pair({11, 13}),
                Pair({8, 19}),
                Pair({0, 4}),
                BlockedPair({1, 7}),
                Pair({2, 3}),
                Pair({1, 7}),
                Pair({6, 15}),
            }};
}

// The buttons of `bar` are dereferenced here, so they must be set before the tutorial is built. A
// level may have several steps, as level 9 does: first the dialog about the bomb, then the booster
// that removes it.
std::vector<game::TutorialData> Tutorials(const game::ControllerUIGamePlay& bar) {
    return {
        Paths(),
        {.level = 2,
         .tutorialStepDatas = {Booster(*bar.ButtonHint, game::InGameBoostType::Hint,
                                       "Stuck? A hint shows you a pair. This one is free!")}},
        {.level = 3,
         .tutorialStepDatas = {Booster(*bar.ButtonShuffle, game::InGameBoostType::Shuffle,
                                       "A shuffle mixes the tiles up. Try it for free!")}},
        {.level = 5,
         .autoHint = true,
         .autoHintCount = 2,
         .tutorialStepDatas = {Dialog(TutorialPicture::Bricks, "Bricks",
                                      "Bricks never move, and no path goes through them. Find a way round!")}},
        {.level = 7,
         .tutorialStepDatas = {Dialog(TutorialPicture::Shifting, "On the move",
                                      "On some boards the tiles slide into the gaps after every pair.")}},
        {.level = 9,
         .tutorialStepDatas =
             {
                 Dialog(TutorialPicture::Bomb, "Bomb!",
                        "Match the tile with the bomb before its ring fills, or the level is lost."),
                 Booster(*bar.ButtonMagic, game::InGameBoostType::Magic,
                         "Magic takes the bomb away at once. Try it for free!"),
             }},
        {.level = 12,
         .tutorialStepDatas = {Dialog(TutorialPicture::Hammer, "Hammer",
                                      "Match the tile with the hammer, and it smashes another pair for you.")}},
    };
}

// What comes back is the text, not the bubble. The text is inside a hidden parent, so setting it
// shows nothing until the bubble is switched on too.
Text& AddBubble(SceneObject& screen) {
    SceneObject& bubble =
        Picture(screen, "TutorialBubble", Rounded(48), At({}, {880, 190}), ShadesOf(Tone::Accent).bottom).Object();
    Picture(bubble, "Paper", Plate(Tone::Card, 40), Filling(9));
    bubble.SetActive(false);
    return Paragraph(bubble, "TutorialText", "", 50, Filling(50, 0, 50, 0));
}

/// Unturned it points up, with its fingertip at the object's origin.
SceneObject& AddPointingHand(SceneObject& screen) {
    // The picture hangs below the group's origin, so turning the group swings the hand about its
    // fingertip and the tip stays on its target. The -44 degrees only set the slanted drawing
    // upright.
    SceneObject& hand = Group(screen, "PointingHand", At({}));
    Picture(hand, "Picture", "Graphics/UI/hand", At({0, -106}, {180, 180})).Object().SetRotation(-44);
    hand.SetActive(false);
    return hand;
}

// Signs are in the world and not on the canvas, one order above the effects, so tiles, lines and
// sparks cannot cover them.
SceneObject& AddBoardSign(SceneObject& parent, std::string name, std::string_view picture, float size, Vec2 position) {
    SceneObject& sign =
        WorldPicture(parent, std::move(name), Sprite::Load(picture), size, layer::kTutorial, position).Object();
    sign.SetActive(false);
    return sign;
}

}  // namespace

// Call it after the game screen and its bar have been built: the shade, bubble and hand become
// children of the one, and the steps point at the buttons of the other.
void BuildTutorial(SceneObject& gameScreen, const game::ControllerUIGamePlay& bar) {
    // Where the blocked pair of level 1 meets.
    constexpr Vec2 kBlockedCorner{-rules::kTileSize / 2, rules::kTileSize};

    SceneObject& root = SceneObject::Create("Tutorial");
    auto& tutorial = root.Add<game::TutorialManager>();
    tutorial.tutorialDatas = Tutorials(bar);
    tutorial.handTutSpr = AddBoardSign(root, "BoardHand", "Graphics/UI/hand", 1.1f, {});
    tutorial.wrongTutObjs = {AddBoardSign(root, "WrongSign", "Graphics/UI/wrong", 2, kBlockedCorner)};

    // The shade goes in before the bubble and the hand, so that both lie over it. It is a button
    // as well, which sends a tap on the shade to the manager.
    tutorial.tutUIPanel = Blocker(gameScreen, "TutorialPanel", kShade.WithAlpha(0.65f)).Object();
    tutorial.tutUIPanel->Add<Button>().onClick.Wire(tutorial, &game::TutorialManager::OnPanelTutClick);
    tutorial.tutUIPanel->SetActive(false);
    tutorial.tutTextUI = AddBubble(gameScreen);
    tutorial.handTutUI = AddPointingHand(gameScreen);
}

}  // namespace scenes
