#include "engine/input/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/fields.h"
#include "engine/ui/scroll_view.h"
#include "scenes/kit/kit.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using namespace scenes::kit;

struct Tile final : Component, PointerHandler {
    void OnPointerClick(const PointerEvent&) override { ++clicks; }
    int clicks = 0;
};

class InputTest : public support::AppTest {
protected:
    void SetUp() override {
        Launch([this] {
            SceneObject::Create("Camera").Add<Camera>();
            canvas = AddCanvas(nullptr, "Canvas", 0).Object();
        });
    }
    static Tile& AddTile(Vec2 position) {
        SceneObject& object = SceneObject::Create("Tile");
        object.SetPosition(position);
        object.Add<BoxCollider>();
        return object.Add<Tile>();
    }
    Button& AddButton(SceneObject& parent, const Place& place) {
        Button& button = SlabButton(parent, "Button", Tone::Main, place);
        button.onClick.Connect(button, [this] { ++clicks; });
        return button;
    }
    template <class View>
    View& AddScrollView(float length, bool horizontal = false) {
        auto& view = Group(*canvas, "View", At({}, {600, 600})).Add<View>();
        view.horizontal = horizontal;
        PrepareScrolling(view, length);
        return view;
    }

    const Vec2 middle = host.display.size / 2.f;
    Ref<SceneObject> canvas;
    int clicks = 0;
};

TEST_F(InputTest, TheTopmostWidgetTakesThePointerBeforeAnyCollider) {
    const Tile& tile = AddTile({});
    Button& button = AddButton(*canvas, At({}, {200, 200}));
    SceneObject& panel = Blocker(*canvas, "Panel").Object();
    const auto tapReaches = [&] {
        const int before = clicks + 10 * tile.clicks;
        TapScreen(middle);
        const int gained = clicks + 10 * tile.clicks - before;
        return std::string(gained == 0 ? "nothing" : gained == 1 ? "button" : "tile");
    };
    EXPECT_EQ(tapReaches(), "nothing");
    panel.Add<CanvasGroup>().blocksPointer = false;
    EXPECT_EQ(tapReaches(), "button");
    button.SetInteractable(false);
    EXPECT_EQ(tapReaches(), "nothing");
    button.SetInteractable(true);
    canvas->Add<CanvasGroup>().interactable = false;
    EXPECT_EQ(tapReaches(), "nothing");
    button.Object().SetScale(0);
    EXPECT_EQ(tapReaches(), "tile");
}

TEST_F(InputTest, APanelOverTheWholeScreenAlsoStopsThePointerOnItsVeryEdge) {
    const SceneObject& panel = Blocker(*canvas, "Panel").Object();
    for (int height = 900; height < 1000; ++height) {
        Resize(540, height);
        for (const Vec2& corner : {Vec2(0, 0), Vec2(540, height)}) EXPECT_EQ(Input::ObjectAt(corner), &panel) << height;
    }
}

TEST_F(InputTest, APressReleasedElsewhereOrOnADestroyedButtonIsNoClick) {
    Button& button = AddButton(*canvas, At({}, {200, 200}));
    Drag(middle, middle + Vec2(200, 0));
    host.Inject({HostEvent::Kind::PointerDown, middle});
    Step();
    button.Object().Destroy();
    Step();
    AddButton(*canvas, At({}, {200, 200}));
    host.Inject({HostEvent::Kind::PointerUp, middle});
    Step();
    EXPECT_EQ(clicks, 0);
}

TEST_F(InputTest, ARaySkipsTheColliderItStartsInAndSeesCollidersWhereTheyAreNow) {
    AddTile({0, 0});
    SceneObject& far = AddTile({6, 0}).Object();
    SceneObject& near = AddTile({3, 0}).Object();
    EXPECT_EQ(&Physics::Raycast({}, {1, 0})->collider->Object(), &near);
    EXPECT_FALSE(Physics::Raycast({}, {-1, 0}));

    near.SetPosition({3, 1});
    EXPECT_EQ(Physics::Raycast({}, {1, 0})->distance, 5.5f);
    far.Get<BoxCollider>()->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast({}, {1, 0}));
}

TEST_F(InputTest, ADragScrollsInsteadOfClickingAndTheContentEndsWithinItsLimits) {
    auto& view = AddScrollView<ScrollView>(2000);
    const Button& button = AddButton(*view.content, At({0, -300}, {400, 200}, kTop));
    Drag(middle, middle + Vec2(0, 100));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 200, 25);
    Wait(3);
    EXPECT_GT(view.content->AnchoredPosition().y, 500) << "it coasts on";
    EXPECT_FALSE(CanTap(button.Object())) << "the mask hides it from the pointer too";

    Wheel(middle, -50);
    Wait(2);
    EXPECT_NEAR(view.NormalizedPosition().y, 0, 1e-4);
    view.SetNormalizedPosition({0, 1});
    Drag(middle, middle - Vec2(0, 140));
    Wait(2);
    EXPECT_NEAR(view.content->AnchoredPosition().y, 0, 0.1);
}

TEST_F(InputTest, ADragEndsWithTheFocusAndSurvivesTheLossOfItsContent) {
    auto& view = AddScrollView<ScrollView>(2000);
    const auto beginDrag = [this] {
        host.Inject({HostEvent::Kind::PointerDown, middle});
        host.Inject({HostEvent::Kind::PointerMove, middle + Vec2(0, 50)});
        Wait(1);
    };
    beginDrag();
    const Vec2 left = view.content->AnchoredPosition();
    SetFocus(false);
    host.Inject({HostEvent::Kind::PointerMove, middle + Vec2(0, 100)});
    Step();
    EXPECT_EQ(view.content->AnchoredPosition(), left) << "the release went to another window";

    beginDrag();
    view.content->Destroy();
    Step();
    host.Inject({HostEvent::Kind::PointerMove, middle});
    Step();
}

TEST_F(InputTest, ASnappingViewRestsWithAPanelInTheMiddle) {
    auto& view = AddScrollView<SnapScrollView>(1000, true);
    for (int i = 0; i < 5; ++i) Group(*view.content, "Panel", At({100 + 200 * i, 0}, {200, 200}, kLeft));
    Wait(1);
    Drag(middle, middle - Vec2(185, 0), 120);
    Wait(1);
    EXPECT_EQ(view.SelectedPanel(), 2);
    EXPECT_NEAR(view.content->Children()[2]->Position().x, middle.x, 0.1);

    Wheel(middle, 1);
    EXPECT_EQ(view.SelectedPanel(), 1);
}

TEST_F(InputTest, ARecyclingListBuildsOnlyTheRowsOnScreen) {
    struct Rows final : ListDataSource {
        int GetNumberOfCells(RecyclingList&) override { return 1000; }
        float GetCellViewSize(RecyclingList&, int) override { return 200; }
        SceneObject& GetCellView(RecyclingList& list, int index, int) override {
            SceneObject& row = list.GetCellView(Template("", [](SceneObject&) {}));
            row.SetName(std::to_string(index));
            return row;
        }
    } rows;
    auto& list = AddScrollView<RecyclingList>(0);
    list.SetDataSource(list, rows);
    Wheel(middle, -5000);
    Wait(3);
    ASSERT_TRUE(Find("999"));
    EXPECT_NEAR(Find("999")->WorldRect().min.y, list.Object().WorldRect().min.y, 0.1);
    EXPECT_LE(list.content->Children().size(), 4);
}

TEST_F(InputTest, FieldsTakeTypingAndAChoice) {
    const InputField& field = TextField(*canvas, "Field", "Name", At({0, 500}, {600, 110}));
    Dropdown& choice = Choice(*canvas, "Choice", At({0, 200}, {600, 110}));
    choice.SetOptions({"one", "two"});
    Blocker(Group(*canvas, "Later", At({0, -200}, {800, 600})), "Panel");

    Type("ignored");
    Tap("Field");
    Type("né");
    host.Inject({HostEvent::Kind::Backspace});
    Tap("Choice");
    Type("ignored");
    Tap(*choice.list->Children()[1]);
    EXPECT_EQ(field.Value(), "n");
    EXPECT_EQ(choice.caption->text, "two");
}

}  // namespace
