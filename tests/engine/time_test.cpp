/*
 * Runs engine time on a host whose clock the tests drive, and reads back the order in which things
 * happened. Routines, delayed calls, tweens and sequences start under the fixture's scope and
 * append words to one shared list as they fire. A test then steps frames or waits and compares the
 * list, so order and count both matter. The DateTimeTest cases need no application and compare ISO
 * text and clock readings with fixed values.
 */
#include <limits>

#include <gmock/gmock.h>

#include "engine/time/calendar.h"
#include "engine/time/tween.h"
#include "support/app_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;

class TimeTest : public support::AppTest {
protected:
    void SetUp() override {
        Launch([this] { object = SceneObject::Create("object"); });
    }
    std::function<void()> Note(const std::string& text) {
        return [this, text] { notes.push_back(text); };
    }
    // The text is taken by value because a coroutine keeps its parameters in its own frame; a
    // reference to the caller's temporary would dangle once the routine suspends.
    Routine NoteAfter(engine::Wait wait, std::string text) {
        co_await wait;
        notes.push_back(text);
    }
    // Ends the scope from inside a routine that the same scope owns, so whatever awaits this one
    // must not be resumed.
    Routine EndOwnScope() {
        co_await NextFrame();
        scope.End();
    }
    Routine NoteAround(Routine inner) {
        notes.push_back("before");
        co_await std::move(inner);
        notes.push_back("after");
    }

    Ref<SceneObject> object;
    Scope scope;
    std::vector<std::string> notes;
};

TEST_F(TimeTest, WithTheScaleAtZeroOnlyUnscaledWorkGoesOn) {
    Time::SetScale(0);
    Routines::Start(scope, NoteAfter(Seconds(0.5), "game routine"));
    Routines::Start(scope, NoteAfter(RealSeconds(0.5), "real routine"));
    // Even a delay of zero waits for the game clock to move, so this call stays silent until the
    // scale returns to 1.
    DelayedCall(scope, 0, Note("game call"));
    DelayedCall(scope, 1, Note("unscaled call"), Clock::Unscaled);
    Wait(5);
    EXPECT_THAT(notes, ElementsAre("real routine", "unscaled call"));

    Time::SetScale(1);
    Wait(0.5);
    EXPECT_THAT(notes, ElementsAre("real routine", "unscaled call", "game call", "game routine"));
}

TEST_F(TimeTest, PausesAndLongFramesAreNotGameTime) {
    Pause();
    const double before = Time::GameTime();
    Wait(60);
    Resume();
    EXPECT_EQ(Time::GameTime(), before);

    // One ten-second frame adds only kLongestFrame to game time, while real time counts it in full
    // along with the 60 paused seconds.
    host.Advance(10);
    Step();
    EXPECT_DOUBLE_EQ(Time::GameTime() - before, Time::kLongestFrame);
    EXPECT_GT(Time::RealTime(), 70);
}

TEST_F(TimeTest, WhatIsDueTogetherRunsOnTheSameFrameInTheFramesOrder) {
    DelayedCall(scope, 1, Note("first call"));
    // The 0.25 delay plus 0.75 of movement ends at 1 second, level with both calls. On frame 60
    // the routine runs first, then these three in the order they were created.
    TweenScale(scope, *object, 2, 0.75f).SetDelay(0.25f).OnComplete(Note("tween"));
    DelayedCall(scope, 1, Note("last call"));
    Routines::Start(scope, NoteAfter(Seconds(1), "routine"));
    Step(59);
    EXPECT_TRUE(notes.empty());

    Routines::Start(scope, NoteAfter(EndOfFrame(), "end of frame"));
    Step();
    EXPECT_THAT(notes, ElementsAre("routine", "first call", "tween", "last call", "end of frame"));
}

TEST_F(TimeTest, ARoutineGoesOnAfterTheOneItAwaitsUnlessThatEndedTheirOwner) {
    Routines::Start(scope, NoteAround(NoteAfter(NextFrame(), "inner")));
    EXPECT_THAT(notes, ElementsAre("before"));
    Step();
    EXPECT_THAT(notes, ElementsAre("before", "inner", "after"));

    notes.clear();
    // The handle belongs to the outer routine, which is still suspended on the inner one when the
    // scope ends.
    const RoutineHandle handle = Routines::Start(scope, NoteAround(EndOwnScope()));
    Step(3);
    EXPECT_THAT(notes, ElementsAre("before"));
    EXPECT_FALSE(handle.IsRunning());
}

TEST_F(TimeTest, ATweenStartsFromWhereItsDelayLeftThingsAndYoyosBack) {
    TweenMove(scope, *object, {20, 0}, 1).SetDelay(1).SetLoops(2, LoopType::Yoyo).OnComplete(Note("done"));
    Wait(0.5);
    object->SetPosition({10, 0});
    // At 1.5 seconds the move is half way: OutQuad gives 1 - 0.5 * 0.5 = 0.75, so x is 10 + 0.75 *
    // 10 = 17.5. The start is 10, set during the delay, and not the position at creation.
    Wait(1);
    EXPECT_NEAR(object->Position().x, 17.5f, 0.01f);  // OutQuad, half way
    Wait(1.5);
    EXPECT_EQ(object->Position(), Vec2(10, 0));
    EXPECT_THAT(notes, ElementsAre("done"));
}

TEST_F(TimeTest, CompletingATweenEndsItOnceUnlessItWasKilled) {
    Tween move = TweenMove(scope, *object, {20, 0}, 1).SetDelay(1).OnComplete(Note("moved"));
    Tween call = DelayedCall(scope, 1, Note("called"));
    call.Kill();
    for (Tween* tween : {&move, &move, &call}) tween->Complete();
    EXPECT_EQ(object->Position(), Vec2(20, 0));
    Wait(3);
    EXPECT_THAT(notes, ElementsAre("moved"));
}

TEST_F(TimeTest, ALoopingSequenceSkipsNoStepOnLongFramesAndDiesWithItsTarget) {
    host.frameTime = 0.3;
    Sequence loop(scope);
    loop.Append(TweenMove(scope, *object, {5, 0}, 0.4f)).AppendCallback(Note("there"));
    loop.Append(TweenMove(scope, *object, {0, 0}, 0.4f)).AppendCallback(Note("back")).SetLoops(Tween::kForever);
    // Seven frames of 0.3 make 2.1 seconds, and callbacks fall due every 0.4, at 0.4, 0.8, 1.2,
    // 1.6 and 2.0, hence five notes.
    Step(7);
    EXPECT_THAT(notes, ElementsAre("there", "back", "there", "back", "there"));

    KillTweens(*object);
    EXPECT_FALSE(loop.IsActive());
}

TEST_F(TimeTest, JumpsPathsAndOverlappingShakesEndExactlyWhereTheyShould) {
    TweenJump(scope, *object, {4, 0}, 3, 1, 1).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_LT(Distance(object->Position(), {2, 3}), 0.01f);
    Wait(0.5);

    // The path is 10 long, so half the time gives y = 5, although the middle point is at y = 1:
    // speed is even over length, not per segment.
    TweenPath(scope, *object, {{4, 0}, {4, 1}, {4, 10}}, 1, {.lookAhead = 0.01f}).SetEase(Ease::Linear);
    Wait(0.5);
    EXPECT_NEAR(object->Position().y, 5, 0.2f);
    EXPECT_NEAR(object->Rotation(), 90, 0.1f);
    Wait(0.5);
    EXPECT_EQ(object->Position(), Vec2(4, 10));

    TweenShake(scope, *object, 0.4f);
    Wait(0.1);
    EXPECT_GT(Distance(object->Position(), {4, 10}), 0.5f);
    // Starts while the first shake still holds the object off its place, yet that displaced
    // position must not become the resting one.
    TweenShake(scope, *object, 0.4f);
    Wait(1);
    EXPECT_LT(Distance(object->Position(), {4, 10}), 0.001f);
}

TEST(DateTimeTest, IsoTextGoesBothWaysAndNothingElseIsRead) {
    const auto time = DateTime::ParseIso("2024-02-29T18:30:05.1234567-03:30");
    ASSERT_TRUE(time);
    EXPECT_EQ(time->ToIso(), "2024-02-29T18:30:05.1234567-03:30");
    EXPECT_EQ(time->UtcTicks(), 638'448'408'051'234'567);

    // Among these are a leap day in a common year, hour 24, a missing offset and a digit too many
    // after the offset.
    for (const char* text : {"", "2024-02-29", "2023-02-29T18:30:05.1234567Z", "2024-02-29T24:30:05.1234567Z",
                             "2024-02-29T18:30:05.1234567", "2024-02-29T18:30:05.1234567+03:300"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTimeTest, AClockReadingIsHeldToTheYearsTheCalendarCanShow) {
    constexpr std::int64_t kYearSeconds = 31'556'952;
    constexpr int kPlusSevenHours = 7 * 3600;
    const struct {
        std::int64_t seconds;
        std::int64_t nanoseconds;
        int offsetSeconds;
        const char* shown;
    } cases[] = {
        {1'709'983'800, 123'456'700, kPlusSevenHours, "2024-03-09T18:30:00.1234567+07:00"},
        {1'709'983'800 + 28'000 * kYearSeconds, 0, kPlusSevenHours, "9999-12-31T23:59:59.0000000+07:00"},
        {std::numeric_limits<std::int64_t>::max() / 2, 999'999'999, 0, "9999-12-31T23:59:59.9999999+00:00"},
        {-100'000 * kYearSeconds, 0, -kPlusSevenHours, "0001-01-01T00:00:00.0000000-07:00"},
    };
    // The limits apply to the local date shown, offset included. Out-of-range seconds are held to
    // the nearest end, the fraction is kept, and nanoseconds are cut to seven digits, not rounded
    // up.
    for (const auto& [seconds, nanoseconds, offset, shown] : cases) {
        const DateTime time = DateTime::FromUnixTime(seconds, nanoseconds, offset);
        EXPECT_EQ(time.ToIso(), shown) << seconds;
        EXPECT_GE(time.StartOfDay().ticks, 0) << seconds;
    }
}

TEST_F(TimeTest, ASequenceCanBeLengthenedByItsOwnCallback) {
    Sequence sequence(scope);
    // Sixteen steps are added while the first is running. They queue behind "second" and take 0.8
    // seconds, and completion waits for them: 1 + 8 + 1 = 10 notes.
    sequence.AppendCallback([&] {
        for (int i = 0; i < 8; ++i) sequence.AppendInterval(0.1f).AppendCallback(Note("added"));
    });
    sequence.AppendCallback(Note("second")).OnComplete(Note("end"));
    Wait(1);
    ASSERT_EQ(notes.size(), 10);
    EXPECT_EQ(notes.front(), "second");
    EXPECT_EQ(notes.back(), "end");
}

}  // namespace
