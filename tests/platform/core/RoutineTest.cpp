/*
 * Tests coroutines started on components: when their parts run, how waits follow the clocks, and
 * what ends them. A routine runs to its first wait inside StartCoroutine and is then resumed by
 * engine frames, so each test starts one, runs frames and reads the marks it left. Ends are
 * checked through the handle and the engine's routine count, which must fall to zero.
 */
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <vector>

namespace lodestar {
namespace {

struct Sequencer : Component {
    // The trace of what has run: 0 and 1 bracket a wait, 10 and 11 bracket a nested routine, and
    // EveryFrame adds one frame number for each run.
    std::vector<int> marks;
    Routine WaitThenMark(float seconds) {
        marks.push_back(0);
        co_await WaitForSeconds(seconds);
        marks.push_back(1);
    }
    Routine Nested() {
        marks.push_back(10);
        co_await WaitThenMark(0.1f);
        marks.push_back(11);
    }
    Routine EveryFrame() {
        for (;;) {
            marks.push_back(static_cast<int>(Time::frameCount()));
            co_await NextFrame();
        }
    }
};

class CoreRoutine : public ::testing::Test {
protected:
    Engine engine;
    // Declared after engine, since members are built in order and Create needs a running engine.
    Sequencer* seq = GameObject::Create("s")->AddComponent<Sequencer>();
};

TEST_F(CoreRoutine, FirstSegmentRunsInsideStartCoroutine) {
    seq->StartCoroutine(seq->WaitThenMark(1.0f));
    EXPECT_EQ(seq->marks, std::vector<int>{0});
}

TEST_F(CoreRoutine, WaitForSecondsFollowsTheTimeScale) {
    struct Case {
        float scale;
        int framesBefore;  // frames that must pass without the wait ending
    };
    // One second takes 60 frames at scale 1 and 30 at scale 2. One frame less must leave the wait
    // pending, and two more must end it.
    for (Case c : {Case{1.0f, 59}, Case{2.0f, 29}}) {
        Engine e;
        // Created after e, so this object belongs to the inner engine and not to the fixture's;
        // e.RunFrames is what advances it.
        auto* s = GameObject::Create("s")->AddComponent<Sequencer>();
        Time::SetTimeScale(c.scale);
        s->StartCoroutine(s->WaitThenMark(1.0f));
        e.RunFrames(c.framesBefore);
        EXPECT_EQ(s->marks.size(), 1u) << "scale " << c.scale;
        e.RunFrames(2);
        EXPECT_EQ(s->marks.size(), 2u) << "scale " << c.scale;
    }
}

TEST_F(CoreRoutine, ZeroTimeScaleHoldsGameTimeButNotRealtimeWaits) {
    struct Realtime : Component {
        bool done = false;
        Routine Run() {
            co_await WaitForSecondsRealtime(0.5f);
            done = true;
        }
    };
    auto* rt = GameObject::Create("rt")->AddComponent<Realtime>();
    Time::SetTimeScale(0.0f);
    seq->StartCoroutine(seq->WaitThenMark(0.1f));
    rt->StartCoroutine(rt->Run());
    // Two seconds of real time pass, well over the 0.5 s wait, but no game time, so even the 0.1 s
    // wait stays pending.
    engine.RunFrames(120);
    EXPECT_EQ(seq->marks.size(), 1u);
    EXPECT_TRUE(rt->done);
}

TEST_F(CoreRoutine, AwaitingANestedRoutineResumesAfterIt) {
    seq->StartCoroutine(seq->Nested());
    // The nested routine also runs to its first wait at once, so both 10 and 0 are there before
    // any frame.
    EXPECT_EQ(seq->marks, (std::vector<int>{10, 0}));
    engine.RunFrames(10);
    EXPECT_EQ(seq->marks, (std::vector<int>{10, 0, 1, 11}));
}

TEST_F(CoreRoutine, RoutineEndsWithItsObjectAndOnStop) {
    Coroutine c = seq->StartCoroutine(seq->EveryFrame());
    engine.RunFrames(2);
    // One mark from StartCoroutine and one from each of the two frames.
    EXPECT_EQ(seq->marks.size(), 3u);
    seq->StopCoroutine(c);
    EXPECT_FALSE(c.isRunning());
    engine.RunFrames(2);
    EXPECT_EQ(seq->marks.size(), 3u);

    auto* other = GameObject::Create("o")->AddComponent<Sequencer>();
    Coroutine d = other->StartCoroutine(other->EveryFrame());
    Object::Destroy(other->gameObject());
    engine.RunFrames(2);
    EXPECT_FALSE(d.isRunning());
    EXPECT_EQ(engine.routines().count(), 0u);
}

// The generator runs the serializer's load as its own routine: the routine lives on the serializer's
// members, so it ends when either of the two goes.
TEST_F(CoreRoutine, ARoutineOnAnotherComponentsMemberEndsWithEitherObject) {
    struct Loader : Component {
        // Points outside the component, so the count can still be read after the loader is freed.
        int* steps = nullptr;
        Routine Load() {
            for (;;) {
                ++*steps;
                co_await NextFrame();
            }
        }
    };
    for (bool destroyLoader : {true, false}) {
        SCOPED_TRACE(destroyLoader ? "the object whose member runs goes" : "the owner goes");
        int steps = 0;
        auto* loader = GameObject::Create("serializer")->AddComponent<Loader>();
        loader->steps = &steps;
        auto* owner = GameObject::Create("generator")->AddComponent<Sequencer>();
        // The owner runs the routine, but its body works on the loader's members, so it depends on
        // both objects.
        Coroutine c = owner->StartCoroutine(loader->Load());
        engine.RunFrames(2);
        EXPECT_EQ(steps, 3);
        Object::Destroy(destroyLoader ? loader->gameObject() : owner->gameObject());
        // It has ended already, before any frame has freed the destroyed object.
        EXPECT_FALSE(c.isRunning());
        engine.RunFrames(3);
        EXPECT_EQ(steps, 3);
        EXPECT_EQ(engine.routines().count(), 0u);
        // Removes the surviving object as well, so the next pass starts without leftovers.
        Object::Destroy(destroyLoader ? owner->gameObject() : loader->gameObject());
        engine.Step();
    }
}

// Stopping a routine stops what it awaits, all the way down the chain.
TEST_F(CoreRoutine, StoppingARoutineStopsTheRoutinesItAwaits) {
    struct Chain : Component {
        std::vector<int> marks;
        Routine Inner() {
            for (;;) {
                marks.push_back(2);
                co_await NextFrame();
            }
        }
        Routine Middle() {
            marks.push_back(1);
            co_await Inner();
        }
        Routine Outer() {
            marks.push_back(0);
            co_await Middle();
        }
    };
    auto* chain = GameObject::Create("chain")->AddComponent<Chain>();
    Coroutine outer = chain->StartCoroutine(chain->Outer());
    engine.RunFrames(2);
    // Starting runs down the whole chain for 0, 1 and 2; then each of the two frames resumes just
    // the innermost loop.
    EXPECT_EQ(chain->marks, (std::vector<int>{0, 1, 2, 2, 2}));
    chain->StopCoroutine(outer);
    engine.RunFrames(3);
    EXPECT_EQ(chain->marks.size(), 5u);
    // An inner routine left behind would still be counted here.
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(CoreRoutine, DisablingTheComponentKeepsItsRoutines) {
    seq->StartCoroutine(seq->EveryFrame());
    seq->SetEnabled(false);
    engine.RunFrames(3);
    // One mark at the start plus three frames: disabling the component does not pause its
    // routines.
    EXPECT_EQ(seq->marks.size(), 4u);
}

}  // namespace
}  // namespace lodestar
