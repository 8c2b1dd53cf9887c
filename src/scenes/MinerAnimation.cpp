/*
 * Builds the miner's animator graph from tables of states, and lists the same states as poses with
 * the values that lead into them. Each table row becomes a state with its clip and a transition
 * from any state, so there are no links between single states: the base layer follows "State", the
 * mine layer follows "MineState", and "Dead" overrides both. Graph and Poses each build their
 * result on the first call and return that same object afterwards. Adding a state takes a new row,
 * which then reaches both.
 */
#include "scenes/MinerAnimation.h"

#include "platform/anim/AnimatorController.h"

#include <utility>
#include <vector>

namespace lodestar {

namespace {

using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;
using State = CharacterState;
using Mine = CharacterMineState;

// One clip: its frames of the miner's art, the frame rate, and its events by frame (the event comes
// as that frame starts).
struct ClipData {
    // Names may repeat to hold a picture longer; each repeat counts as a frame of its own.
    std::vector<const char*> frames;
    // Frames per second. It also sets when the events come, so a faster clip strikes or steps
    // sooner.
    float frameRate = 8.0f;
    bool loop = true;
    bool facesViewer = false;
    // Frame numbers count from 0 within frames; MakeClip turns them into seconds.
    std::vector<std::pair<int, const char*>> events = {};
};

// A state: its name, what leads into it, its clip and how long the cross-fade into it lasts.
struct StateData {
    // Used as the state's name, the clip's name and the target of the transition, so it has to be
    // unique within its layer.
    const char* name;
    // For the swings the graph does not test this value; only Poses passes it on, so that the body
    // has a fitting pose under the swing.
    State movement;
    // For the movement rows this is a filler: neither the graph nor Poses reads it.
    Mine mining;
    ClipData clip;
    // Zero cuts straight in, as the double jump does.
    float fade;
};

// Footfalls, as the feet touch down.
constexpr const char* kStep = "AnimationStepForward";

// The inner braces give the frames, rate, loop, facesViewer and events in that order. Each row
// needs a movement value of its own, or two transitions would match at once. Walking steps on
// frames 0 and 2 of four at 8 frames a second, which is a footfall every 0.25 s; running at 12
// makes it about every 0.17 s.
const std::vector<StateData>& MovementStates() {
    static const std::vector<StateData> states = {
        {"idle", State::IDLE, Mine::NONE, {{"idle0", "idle1"}, 2.0f}, 0.1f},
        {"walk", State::WALKING, Mine::NONE, {{"walk0", "walk1", "walk2", "walk3"}, 8.0f, true, false, {{0, kStep}, {2, kStep}}}, 0.1f},
        {"run", State::RUNNING, Mine::NONE, {{"run0", "run1", "run2", "run3"}, 12.0f, true, false, {{0, kStep}, {2, kStep}}}, 0.1f},
        {"slide", State::SLIDING, Mine::NONE, {{"slide0"}}, 0.1f},
        {"airborne", State::AIRBORNE, Mine::NONE, {{"air0"}}, 0.1f},
        {"fall", State::FALLING, Mine::NONE, {{"fall0", "fall1"}, 6.0f}, 0.1f},
        {"parachute", State::FALLING_PARACHUTE, Mine::NONE, {{"parachute0"}}, 0.05f},
        {"wall_slide", State::WALL_SLIDING, Mine::NONE, {{"wallslide0"}}, 0.05f},
        {"crouch", State::CROUCHING, Mine::NONE, {{"crouch0"}}, 0.05f},
        {"crouch_slide", State::CROUCH_SLIDING, Mine::NONE, {{"crouchslide0"}}, 0.05f},
        {"holding", State::HOLDING, Mine::NONE, {{"hold0"}, 8.0f, true, true}, 0.05f},
        {"climb", State::CLIMBING, Mine::NONE, {{"climb0", "climb1"}, 6.0f, true, true}, 0.05f},
        {"ladder_top_up", State::CLIMB_TOP_OF_LADDER_UP, Mine::NONE, {{"laddertop0", "laddertop1"}, 4.0f, false, true}, 0.05f},
        {"ladder_top_down", State::CLIMB_TOP_OF_LADDER_DOWN, Mine::NONE, {{"laddertop1", "laddertop0"}, 4.0f, false, true}, 0.05f},
        {"ledge_hang", State::LEDGE_HANGING, Mine::NONE, {{"hang0"}}, 0.05f},
        {"ledge_climb", State::LEDGE_CLIMBING, Mine::NONE, {{"ledgeclimb0", "ledgeclimb1"}, 4.0f, false}, 0.05f},
        {"ledge_climb_finished", State::LEDGE_CLIMB_FINISHED, Mine::NONE, {{"ledgeclimb2"}}, 0.05f},
        {"rope_climb", State::ROPE_CLIMBING, Mine::NONE, {{"ropeclimb0", "ropeclimb1"}, 6.0f, true, true}, 0.05f},
        {"rope_hang", State::ROPE_HANGING, Mine::NONE, {{"ropehang0"}, 8.0f, true, true}, 0.05f},
        {"rope_swing", State::ROPE_SWING, Mine::NONE, {{"ropeswing0"}}, 0.05f},
        {"jump", State::JUMPING, Mine::NONE, {{"jump0"}}, 0.05f},
        // The somersault turns once and ends tucked upright.
        {"double_jump", State::DOUBLE_JUMPING, Mine::NONE, {{"doublejump1", "doublejump2", "doublejump3", "doublejump0"}, 12.0f, false}, 0.0f},
        {"wall_jump", State::WALL_JUMPING, Mine::NONE, {{"walljump0"}}, 0.05f},
        {"push", State::PUSHING, Mine::NONE, {{"push0", "push1"}, 4.0f}, 0.1f},
        {"pull", State::PULLING, Mine::NONE, {{"pull0", "pull1"}, 4.0f}, 0.1f},
        {"jetpack", State::JETPACK, Mine::NONE, {{"jetpack0", "jetpack1"}, 12.0f}, 0.05f},
        {"stunned", State::STUNNED, Mine::NONE, {{"stunned0", "stunned1"}, 4.0f}, 0.1f},
    };
    return states;
}

// The swings: the pickaxe goes into the swinging hand as the swing starts and strikes on the second
// frame, once a pass. The laser is only held out: its shots come from its button.
const std::vector<StateData>& MiningStates() {
    // Three frames at 7.5 a second make a pass of 0.4 s, with the strike at about 0.13 s, so
    // changing the rate changes how fast the miner digs. On a climb, left and right differ in the
    // hand that gets the pickaxe but share the forward strike event.
    static const std::vector<StateData> states = {
        {"mine_forward", State::IDLE, Mine::MINEFORWARD,
         {{"swing0", "swing1", "swing2"}, 7.5f, true, false, {{0, "EnableRightPickaxe"}, {1, "AnimationMineForward"}}}, 0.05f},
        {"mine_up", State::IDLE, Mine::MINEUP,
         {{"swingup0", "swingup1", "swingup2"}, 7.5f, true, false, {{0, "EnableRightPickaxe"}, {1, "AnimationMineUp"}}}, 0.05f},
        {"mine_down", State::IDLE, Mine::MINEDOWN,
         {{"swingdown0", "swingdown1", "swingdown2"}, 7.5f, true, false, {{0, "EnableRightPickaxe"}, {1, "AnimationMineDown"}}}, 0.05f},
        {"climb_mine_right", State::CLIMBING, Mine::CLIMBMINERIGHT,
         {{"climbswingright0", "climbswingright1", "climbswingright2"}, 7.5f, true, true,
          {{0, "EnableRightPickaxe"}, {1, "AnimationMineForward"}}}, 0.05f},
        {"climb_mine_left", State::CLIMBING, Mine::CLIMBMINELEFT,
         {{"climbswingleft0", "climbswingleft1", "climbswingleft2"}, 7.5f, true, true,
          {{0, "EnableLeftPickaxe"}, {1, "AnimationMineForward"}}}, 0.05f},
        {"climb_mine_up", State::CLIMBING, Mine::CLIMBMINEUP,
         {{"climbswingup0", "climbswingup1", "climbswingup2"}, 7.5f, true, true, {{0, "EnableRightPickaxe"}, {1, "AnimationMineUp"}}}, 0.05f},
        {"laser_forward", State::IDLE, Mine::MINELASERFORWARD, {{"laserforward"}, 8.0f, true, false, {{0, "AnimationMineLaserForward"}}}, 0.05f},
        {"laser_up", State::IDLE, Mine::MINELASERUP, {{"laserup"}, 8.0f, true, false, {{0, "AnimationMineLaserUp"}}}, 0.05f},
        {"laser_down", State::IDLE, Mine::MINELASERDOWN, {{"laserdown"}, 8.0f, true, false, {{0, "AnimationMineLaserDown"}}}, 0.05f},
        {"climb_laser_right", State::CLIMBING, Mine::CLIMBMINELASERRIGHT,
         {{"climblaserright"}, 8.0f, true, true, {{0, "AnimationMineLaserForward"}}}, 0.05f},
        {"climb_laser_left", State::CLIMBING, Mine::CLIMBMINELASERLEFT,
         {{"climblaserleft"}, 8.0f, true, true, {{0, "AnimationMineLaserForward"}}}, 0.05f},
    };
    return states;
}

// The knees give way, the miner drops, and the body goes limp once it has lain still a moment.
const StateData kDeath{"death", State::STUNNED, Mine::NONE,
                       {{"death0", "death1", "death2", "death2"}, 4.0f, false, false, {{3, "AnimationDeathRagdoll"}}}, 0.1f};

// Death shows how the parts combine: four frames at 4 a second run for 1 s without looping, and
// the event on frame 3 comes at 0.75 s, while the repeated last picture is held.
std::shared_ptr<AnimationClip> MakeClip(const StateData& data) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = data.name;
    for (const char* frame : data.clip.frames) clip->frames.emplace_back(frame);
    clip->frameRate = data.clip.frameRate;
    clip->loop = data.clip.loop;
    clip->facesViewer = data.clip.facesViewer;
    // The frame number is divided by a float rate, so fractions survive: frame 1 at 7.5 gives
    // about 0.133 s. The rate must not be zero.
    for (const auto& [frame, name] : data.clip.events) clip->events.push_back({frame / data.clip.frameRate, name});
    return clip;
}

std::shared_ptr<AnimatorController> Build() {
    auto graph = std::make_shared<AnimatorController>();
    graph->name = "Miner";
    // Declared before the transitions that name them. Only "State", "MineState" and "Dead" appear
    // in conditions here; the spelling has to match what the animator's user sets.
    for (const char* name : {"State", "PreviousState", "MineState", "MinePreviousState"}) graph->AddParameter(name, Type::Int);
    for (const char* name : {"VelocityX", "VelocityY", "Timer", "InputX", "InputY", "ClimbVelocityX", "ClimbVelocityY", "HeadLookY"})
        graph->AddParameter(name, Type::Float);
    graph->AddParameter("FirstFrame", Type::Bool);
    graph->AddParameter("Dead", Type::Bool);

    // This layer is finished before the next one is added, so its reference is not used across
    // another AddLayer call. The order also fixes the layer numbers that Poses reports: 0 here, 1
    // for the mine layer.
    AnimatorController::Layer& base = graph->AddLayer("Base Layer");
    // Both conditions of a transition must hold. Without the "Dead" test the current movement
    // state would compete with the death pose.
    for (const StateData& s : MovementStates()) {
        base.AddState(s.name, MakeClip(s));
        base.AddAnyStateTransition(s.name, s.fade)
            .When(Mode::Equals, "State", static_cast<float>(s.movement))
            .When(Mode::IfNot, "Dead");
    }
    // No "State" condition, so death plays whatever the controller reports; the movement value in
    // kDeath is used only by Poses.
    base.AddState(kDeath.name, MakeClip(kDeath));
    base.AddAnyStateTransition(kDeath.name, kDeath.fade).When(Mode::If, "Dead");

    // The mine layer shows nothing while idle or dead: the body's pose shows through.
    AnimatorController::Layer& mine = graph->AddLayer("Mine Layer");
    mine.AddState("idle");
    // Two separate transitions, because conditions within one are combined with "and", while
    // either of these alone must empty the layer.
    mine.AddAnyStateTransition("idle", 0.05f).When(Mode::If, "Dead");
    mine.AddAnyStateTransition("idle", 0.05f).When(Mode::Equals, "MineState", static_cast<float>(Mine::IDLE));
    for (const StateData& s : MiningStates()) {
        mine.AddState(s.name, MakeClip(s));
        mine.AddAnyStateTransition(s.name, s.fade)
            .When(Mode::Equals, "MineState", static_cast<float>(s.mining))
            .When(Mode::IfNot, "Dead");
    }
    return graph;
}

}  // namespace

// One graph serves every caller, which is why it is handed out as const: a change would show in
// all animators using it.
const std::shared_ptr<const AnimatorController>& MinerAnimation::Graph() {
    static const std::shared_ptr<const AnimatorController> graph = Build();
    return graph;
}

const std::vector<MinerAnimation::Pose>& MinerAnimation::Poses() {
    static const std::vector<Pose> poses = [] {
        std::vector<Pose> all;
        // Reports IDLE instead of the row's NONE, because only IDLE leads the mine layer to its
        // empty state; NONE matches none of its transitions.
        for (const StateData& s : MovementStates()) all.push_back({0, s.name, s.movement, Mine::IDLE, false});
        // Placed between the two tables to keep the order in which Build adds the states.
        all.push_back({0, kDeath.name, kDeath.movement, Mine::IDLE, true});
        for (const StateData& s : MiningStates()) all.push_back({1, s.name, s.movement, s.mining, false});
        return all;
    }();
    return poses;
}

}  // namespace lodestar
