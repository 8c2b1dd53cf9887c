/*
 * Turns a character map into a playable test scene. A static initializer registers
 * BuildPlatformPark under the scene's name. That function splits the map into rows, which
 * BuildCell reads for pieces one cell wide and BuildRuns for pieces that span several cells, while
 * the lift and the shuttle come from constants that must agree with the map. The miner is built
 * after the terrain, then the touch controls, which need both the miner's input component and the
 * HUD, and last the director, which needs the miner, the camera and the map's size.
 */
#include "movement/BackAndForthPlatform.h"
#include "movement/BarrelPlatform.h"
#include "movement/Brick.h"
#include "movement/CharacterTouchControls.h"
#include "movement/DecayingPlatform.h"
#include "movement/FallingPlatform.h"
#include "movement/KillBox.h"
#include "movement/PassthroughPlatform.h"
#include "movement/RaycastCharacterController.h"
#include "movement/SetUpPhysics.h"
#include "movement/SlidingPlatform.h"
#include "movement/SlipperyPlatform.h"
#include "movement/SpringboardPlatform.h"
#include "movement/UnBreakableBrick.h"
#include "movement/UpAndDownPlatform.h"
#include "platform/core/GameObject.h"
#include "platform/core/Object.h"
#include "platform/core/SceneManager.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/services/ParticlePool.h"
#include "platform/tilemap/PrefabRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TouchButton.h"
#include "player/PlayerManager.h"
#include "player/SimpleHealth.h"
#include "scenes/CaveScene.h"
#include "scenes/CharacterBuilder.h"
#include "scenes/CharacterFixture.h"
#include "scenes/PlatformParkArt.h"
#include "scenes/PlatformParkDirector.h"
#include "ui/UIManager_HUD.h"

#include <string>
#include <string_view>
#include <vector>

// "PlatformPark": a cave with every platform of the family, a ladder with its top step and a rope, to
// walk through in the window or drive headless with --script. The lower floor runs from the respawn
// pad past two pass-through platforms, a springboard, a conveyor, ice, a falling and a decaying bridge
// and a lift up to the upper floor; under the upper floor a barrel and the ladder; up there a shuttle
// over a gap, a rope, a brick and an iron block with a prize; a kill pit at the far end.

namespace lodestar {

namespace {

// Cell (r, c) has its centre at (c + 0.5, -r - 0.5). '#' rock, '=' pass-through, '^' springboard,
// 'S' conveyor, 'I' ice, 'F' falling bridge, 'D' decaying bridge, 'K' spikes (kill box), 'L' ladder,
// 'R' rope anchor, 'B' brick, 'Q' iron block with a prize, 'O' barrel, 'r' respawn pad, 'P' start.
constexpr std::string_view kPark =
    "####################################################################\n"
    "#.......................................................R..........#\n"
    "#..................................................................#\n"
    "#...........................................................B.Q....#\n"
    "#..................................................................#\n"
    "#.....................................................r............#\n"
    "#.......................................##L#####.....##########KK###\n"
    "#.........................................L........................#\n"
    "#.........===.............................L........................#\n"
    "#.........................................L........................#\n"
    "#.........===.............................L........................#\n"
    "#.....rP..................................L............O...........#\n"
    "###############^#SSSSIIII#FFF##DDD#############################...##\n"
    "##########################...##...#############################KKK##\n"
    "####################################################################\n";

// Thickness of a slab. Slab and BuildMovers both take half of it off a floor height to get from
// the walking surface to the slab's centre.
constexpr float kSlab = 0.1f;
// The lift runs from the lower floor up to the upper one; the shuttle crosses the gap up there.
constexpr float kLowerFloor = -12.0f, kUpperFloor = -6.0f;
constexpr float kLiftX = 38.5f, kShuttleLeft = 48.75f, kShuttleRight = 52.25f;
// The conveyor adds this to the miner's speed every frame it stands on it (about 2 units a second
// against the ground drag); the ice keeps most of its speed.
constexpr float kBeltPush = 0.4f, kIceDrag = 0.5f;
// Handed to every springboard in the map as its springForce.
constexpr float kSpringForce = 16.0f;

// A picture on a child, so the platform's own transform (which riders hang from) stays unscaled.
GameObject* Dress(GameObject* object, const Sprite& sprite, Vector2 size, Vector3 offset = Vector3::zero(),
                  int order = 2) {
    // The child carries the scale, so a change of picture size never reaches the collider or a
    // rider on the parent.
    GameObject* picture = GameObject::Create("Look");
    picture->transform()->SetParent(object->transform(), false);
    picture->transform()->SetLocalPosition(offset);
    Vector2 native = sprite.worldSize();
    // Stretches the picture from its own size to the wanted one: a picture 2 units wide asked to
    // be 1 wide gets an x scale of 0.5. The picture must have a size above zero in both
    // directions.
    picture->transform()->SetLocalScale(Vector3(size.x / native.x, size.y / native.y, 1.0f));
    auto* renderer = picture->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = order;
    // Returned for callers that need the renderer, as the brick does; the others drop it.
    return picture;
}

// A slab whose top is at y, over a run of cells.
GameObject* Slab(const char* name, const char* layer, float left, float right, float top, const Sprite& look) {
    // BuildBox takes a centre, so the top edge is lowered by half the thickness: a top at -8 gives
    // a centre at -8.05.
    GameObject* slab = CharacterFixture::BuildBox(name, layer, Vector3((left + right) * 0.5f, top - kSlab * 0.5f, 0.0f),
                                                  Vector3(right - left, kSlab, 1.0f));
    // One picture for each unit of length, placed relative to the slab's centre. From 10 to 13 the
    // centre is 11.5 and the pictures sit at -1, 0 and 1. The 0.01 keeps a rounding error in x
    // from adding one more picture at the right end.
    for (float x = left; x < right - 0.01f; x += 1.0f)
        Dress(slab, look, Vector2(1.0f, look.worldSize().y), Vector3(x + 0.5f - (left + right) * 0.5f, 0.0f, 0.0f));
    // The slab has no behaviour yet; the caller adds the platform component that decides how it
    // acts.
    return slab;
}

// A run of floor cells carrying one platform.
GameObject* FloorRun(const char* name, int row, int first, int last, const Sprite& look) {
    // Both ends count, hence the + 1. The conveyor in row 12, columns 17 to 20, is 4 wide with its
    // centre at (19, -12.5).
    float width = static_cast<float>(last - first + 1);
    GameObject* run = CharacterFixture::BuildBox(
        name, "Background", Vector3(static_cast<float>(first) + width * 0.5f, -static_cast<float>(row) - 0.5f, 0.0f),
        Vector3(width, 1.0f, 1.0f));
    // Tiles are placed from the run's centre: for a width of 4 the offsets are -1.5, -0.5, 0.5 and
    // 1.5.
    for (int c = first; c <= last; ++c)
        Dress(run, look, Vector2(1.0f, 1.0f), Vector3(static_cast<float>(c - first) + 0.5f - width * 0.5f, 0.0f, 0.0f));
    // One box under the whole run means the miner crosses it without passing from one collider to
    // the next.
    return run;
}

// Builds the prize in its waiting state, with renderer and collider both off, so it can neither be
// seen nor touched inside the block. The caller hands it to the iron block as the object to
// release.
GameObject* BuildPrize(Vector3 at) {
    GameObject* prize = GameObject::Create("Prize");
    prize->layer = LayerMask::NameToLayer("Ore");
    prize->transform()->SetPosition(at);
    auto* look = prize->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find("pickup/gold");
    look->sortingOrder = 3;
    look->SetEnabled(false);
    auto* box = prize->AddComponent<BoxCollider>();
    box->SetSize(Vector3(0.4f, 0.4f, 1.0f));
    box->SetEnabled(false);
    auto* body = prize->AddComponent<Rigidbody>();
    // Without gravity the waiting prize does not drop out of the block while its collider is off.
    body->SetUseGravity(false);
    body->SetMass(0.2f);
    return prize;
}

// Builds the piece for one map letter, centred on its cell. Letters that form runs ('=', 'S', 'I',
// 'L') fall through to the default and are left to BuildRuns, and 'P' is looked up by
// BuildPlatformPark, so a new letter must be handled in just one of these places or it is built
// twice.
void BuildCell(char cell, int row, int column) {
    Vector3 at = CaveScene::Centre(row, column);
    switch (cell) {
        case '^': {
            GameObject* board = CharacterFixture::BuildBox("Springboard", "Background", at, Vector3::one());
            board->AddComponent<SpringboardPlatform>()->springForce = kSpringForce;
            Dress(board, PlatformParkArt::Springboard(), Vector2(1.0f, 1.0f));
            break;
        }
        // Every cell is a plank of its own, so a bridge of three cells is three separate
        // platforms, each with its own body and component. The map leaves one open cell under each
        // plank.
        case 'F':
        case 'D': {
            bool falls = cell == 'F';
            // The slab spans the cell and its top is level with the cell's top: in row 12 the
            // centre is at -12.5 and the top at -12, flush with the floor on both sides.
            GameObject* plank =
                Slab(falls ? "FallingPlatform" : "DecayingPlatform", "Background", at.x - 0.5f, at.x + 0.5f,
                     at.y + 0.5f, falls ? PlatformParkArt::Plank() : PlatformParkArt::CrumblyPlank());
            // Kinematic, so gravity and contacts do not move the plank while its body is in this
            // state.
            plank->AddComponent<Rigidbody>()->SetIsKinematic(true);
            if (falls)
                plank->AddComponent<FallingPlatform>();
            else
                plank->AddComponent<DecayingPlatform>();
            break;
        }
        // Each spike cell is a full unit box with its own KillBox, so the deadly area is the whole
        // cell and not just the drawn points.
        case 'K': {
            GameObject* spikes = CharacterFixture::BuildBox("KillBox", "Background", at, Vector3::one());
            spikes->AddComponent<KillBox>();
            Dress(spikes, PlatformParkArt::Spikes(), Vector2(1.0f, 1.0f));
            break;
        }
        case 'B': {
            GameObject* block = CharacterFixture::BuildBox("Brick", "Background", at, Vector3::one());
            auto* brick = block->AddComponent<Brick>();
            // The brick works on a collider and a renderer that sit on different objects: the
            // collider is on the block, the renderer on the child that Dress makes. Both are
            // therefore handed over here.
            brick->myCollider = block->GetComponent<Collider>();
            brick->myRenderer =
                Dress(block, PlatformParkArt::Brick(), Vector2(1.0f, 1.0f))->GetComponent<SpriteRenderer>();
            // The dust is a child of the block, so it appears where the block stands. It keeps its
            // object active after a burst because deactivateWhenDone is off.
            GameObject* dust = GameObject::Create("BrickDust");
            dust->transform()->SetParent(block->transform(), false);
            auto* particles = dust->AddComponent<SpriteParticles>();
            particles->sprite = ArtLibrary::Find("fx/dust");
            particles->burstCount = 16;
            particles->deactivateWhenDone = false;
            brick->particles = particles;
            break;
        }
        case 'Q': {
            GameObject* block = CharacterFixture::BuildBox("IronBlock", "Background", Vector3::zero(), Vector3::one());
            // Unlike the other blocks, this one has its renderer on the block itself and not on a
            // child. Nothing scales the picture to fit, so the sprite has to be one unit in size
            // already.
            auto* look = block->AddComponent<SpriteRenderer>();
            look->sprite = PlatformParkArt::IronBlock();
            look->sortingOrder = 2;
            block->transform()->SetPosition(at);
            auto* iron = block->AddComponent<UnBreakableBrick>();
            // The spent look, given beforehand so that the block holds both of its appearances.
            iron->hitMaterial = PlatformParkArt::IronBlockHit();
            // The prize is a separate object, not a child, placed 0.2 above the block's centre and
            // 0.1 along z: for the block at (62.5, -3.5) that is (62.5, -3.3, 0.1).
            iron->spawnGameObject = BuildPrize(at + Vector3(0.0f, 0.2f, 0.1f));
            iron->spawnForce = Vector3(0.0f, 6.0f, 0.0f);
            break;
        }
        case 'O': {
            // It slides rather than rolls, so whoever stands on it stays upright.
            GameObject* barrel = GameObject::Create("Barrel");
            barrel->layer = LayerMask::NameToLayer("Background");
            barrel->transform()->SetPosition(at);
            // Slightly less than half a cell. In row 11 the centre is at -11.5, so the barrel's
            // lowest point is at -11.98, just clear of the floor at -12 instead of starting inside
            // it.
            barrel->AddComponent<SphereCollider>()->SetRadius(0.48f);
            auto* body = barrel->AddComponent<Rigidbody>();
            body->SetConstraints(RigidbodyConstraints::FreezeRotation);
            // Sets the barrel moving to the right from the start.
            body->SetVelocity(Vector3(2.5f, 0.0f, 0.0f));
            barrel->AddComponent<BarrelPlatform>()->barrel = body;
            Dress(barrel, PlatformParkArt::Barrel(), Vector2(1.0f, 1.0f));
            break;
        }
        case 'r':
            // The pad comes from the registry, so it must be registered there before the scene is
            // built; if it is not found, the cell stays empty. The map has two pads, one on each
            // floor.
            if (const Prefab* pad = PrefabRegistry::Find("RespawnPad")) {
                GameObject* padObject = Object::Instantiate(*pad, at, Quaternion::identity());
                Dress(padObject, ArtLibrary::Find("item/respawn"), Vector2(1.0f, 1.0f));
            }
            break;
        case 'R': {
            // The anchor is raised from the cell's centre to its top edge. In row 1 that is -1.5 +
            // 0.5 = -1, the underside of the rock in row 0, so the rope hangs from the ceiling.
            GameObject* rope =
                CharacterFixture::BuildRope(at + Vector3(0.0f, 0.5f, 0.0f), CharacterFixture::kRopeSegments);
            // Dress adds each picture below a segment and not below the rope, so childCount stays
            // the same during the loop.
            for (int i = 0; i < rope->transform()->childCount(); ++i)
                Dress(rope->transform()->GetChild(i)->gameObject(), PlatformParkArt::RopeSegment(),
                      Vector2(0.125f, 0.5f));
            break;
        }
        default:
            break;
    }
}

// Runs of a cell along a row: the pass-through platforms, the conveyor and the ice are one object each.
void BuildRuns(const std::vector<std::string>& rows) {
    // Walks each row from left to right and takes equal neighbours as one run. Rows must be of
    // equal length, because the ladder case reads the same column in the rows above and below.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const std::string& line = rows[r];
        for (int c = 0; c < static_cast<int>(line.size());) {
            char cell = line[c];
            // Stretches end to the last equal cell. For "===" starting at column 10 it stops at
            // 12, which gives left = 10 and right = 13.
            int end = c;
            while (end + 1 < static_cast<int>(line.size()) && line[end + 1] == cell) ++end;
            float left = static_cast<float>(c), right = static_cast<float>(end + 1);
            if (cell == '=') {
                // The top of the slab is the top of the row's cells, at -r, so a platform in row 8
                // is stood on at y = -8.
                Slab("PassThrough", "PassThrough", left, right, -static_cast<float>(r), ArtLibrary::Find("item/bridge"))
                    ->AddComponent<PassthroughPlatform>();
            } else if (cell == 'S') {
                FloorRun("Conveyor", r, c, end, PlatformParkArt::Belt())->AddComponent<SlidingPlatform>()->speed =
                    Vector2(kBeltPush, 0.0f);
            } else if (cell == 'I') {
                FloorRun("Ice", r, c, end, PlatformParkArt::Ice())->AddComponent<SlipperyPlatform>()->drag = kIceDrag;
            } else if (cell == 'L' && (r == 0 || rows[r - 1][c] != 'L')) {
                // A ladder runs down the map, so it is built only from its topmost cell, the one
                // with no 'L' above it; the lower cells are skipped by the condition. In column 42
                // the count goes from row 6 to row 11 and gives 6 pieces.
                int pieces = 0;
                while (r + pieces < static_cast<int>(rows.size()) && rows[r + pieces][c] == 'L') ++pieces;
                GameObject* ladder = CharacterFixture::BuildLadder(left + 0.5f, -static_cast<float>(r), pieces);
                // The ladder's origin is its top, so the pictures go down from there at -0.5, -1.5
                // and so on. Order 1 puts them behind the other platform pictures, which use 2.
                for (int i = 0; i < pieces; ++i)
                    Dress(ladder, ArtLibrary::Find("item/ladder"), Vector2(1.0f, 1.0f),
                          Vector3(0.0f, -static_cast<float>(i) - 0.5f, 0.0f), 1);
            }
            // Continues after the run, whether or not it built anything. Without this the second
            // cell of a conveyor would start another, shorter conveyor on top of the first.
            c = end + 1;
        }
    }
}

// The two movers are not in the map, since they travel through cells that are open there. Each is
// built at one end of its path, the lift at the bottom and the shuttle on the left.
void BuildMovers() {
    GameObject* lift = Slab("Lift", "Background", kLiftX - 1.0f, kLiftX + 1.0f, kLowerFloor, PlatformParkArt::Lift());
    auto* upDown = lift->AddComponent<UpAndDownPlatform>();
    // The heights are for the slab's centre, so half the thickness comes off each floor: the lift
    // goes between -12.05 and -6.05, and its top stops level with both floors.
    upDown->minHeight = kLowerFloor - kSlab * 0.5f;
    upDown->maxHeight = kUpperFloor - kSlab * 0.5f;
    upDown->speed = 1.5f;
    GameObject* shuttle =
        Slab("Shuttle", "Background", kShuttleLeft - 0.75f, kShuttleLeft + 0.75f, kUpperFloor, PlatformParkArt::Lift());
    auto* toAndFro = shuttle->AddComponent<BackAndForthPlatform>();
    // The bounds are also centres. At 48.75 the shuttle's left edge touches the floor that ends at
    // 48, and at 52.25 its right edge touches the floor that starts at 53.
    toAndFro->leftBound = kShuttleLeft;
    toAndFro->rightBound = kShuttleRight;
    toAndFro->speed = 1.2f;
}

// Makes one round button, anchored to the lower right corner of the canvas, so a negative x moves
// it inward from the right edge. It has no handlers until bind adds them.
TouchButton* ControlButton(const std::string& name, Transform* canvas, Vector2 position, float size,
                           const std::string& icon) {
    RectTransform* rt = RectTransform::Create(name, canvas);
    rt->Place(Vector2(1.0f, 0.0f), position, Vector2(size, size));
    auto* button = rt->gameObject()->AddComponent<TouchButton>();
    button->sprite = ArtLibrary::Find("hud/button");
    button->pressedSprite = ArtLibrary::Find("hud/button_pressed");
    button->icon = ArtLibrary::Find(icon);
    return button;
}

// The on-screen controls of the joystick scheme, bound to the touch controls by name; a line of the
// keys that work them.
void BuildControls(CharacterTouchControls* touch, UIManager_HUD* hud) {
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    Transform* canvas = canvasObject->transform();

    // Anchored to the lower left corner, opposite the buttons, which leaves one thumb for each
    // side.
    RectTransform* stickRect = RectTransform::Create("MovementJoystick", canvas);
    stickRect->Place(Vector2(0.0f, 0.0f), Vector2(110.0f, 110.0f), Vector2(170.0f, 170.0f));
    auto* stick = stickRect->gameObject()->AddComponent<Joystick>();
    stick->baseSprite = ArtLibrary::Find("hud/joystick_base");
    stick->knobSprite = ArtLibrary::Find("hud/joystick_knob");
    stick->color = Color(1.0f, 1.0f, 1.0f, 0.8f);
    // The handlers keep the plain touch pointer, so it must not be null here. The end of a move is
    // passed on separately from the moves themselves.
    stick->onMove.Subscribe(*touch, [touch](Vector2 move) { touch->JoystickMove(move); });
    stick->onMoveEnd.Subscribe(*touch, [touch] { touch->JoystickMoveEnd(); });

    // Connects a button's events to methods of the touch controls. The methods are passed as
    // member pointers, so one lambda serves every button; press may be null, but down and up are
    // always called and must be given.
    auto bind = [touch](TouchButton* button, void (CharacterTouchControls::*down)(),
                        void (CharacterTouchControls::*press)(), void (CharacterTouchControls::*up)()) {
        button->onDown.Subscribe(*touch, [touch, down] { (touch->*down)(); });
        if (press != nullptr) button->onPress.Subscribe(*touch, [touch, press] { (touch->*press)(); });
        button->onUp.Subscribe(*touch, [touch, up] { (touch->*up)(); });
    };
    using T = CharacterTouchControls;
    bind(ControlButton("MineButton", canvas, Vector2(-80.0f, 80.0f), 104.0f, "hud/mine"), &T::MineButtonDown,
         &T::MineButtonPress, &T::MineButtonUp);
    bind(ControlButton("JumpButton", canvas, Vector2(-200.0f, 66.0f), 84.0f, "hud/jump"), &T::JumpButtonDown,
         &T::JumpButtonPress, &T::JumpButtonUp);
    bind(ControlButton("JetpackButton", canvas, Vector2(-88.0f, 196.0f), 84.0f, "hud/jetpack"), &T::JetpackButtonDown,
         &T::JetpackButtonPress, &T::JetpackButtonUp);
    bind(ControlButton("MiningLaserButton", canvas, Vector2(-200.0f, 176.0f), 72.0f, "hud/laser"),
         &T::MineLaserButtonDown, &T::MineLaserButtonPress, &T::MineLaserButtonUp);
    // Kept in variables, unlike the other buttons, because the HUD also needs their objects.
    TouchButton* up = ControlButton("ElevatorUpButton", canvas, Vector2(-300.0f, 150.0f), 64.0f, "hud/elevator_up");
    TouchButton* down =
        ControlButton("ElevatorDownButton", canvas, Vector2(-300.0f, 70.0f), 64.0f, "hud/elevator_down");
    // The elevator buttons act on down and up alone, so they pass null for press.
    bind(up, &T::ElevatorUpButtonDown, nullptr, &T::ElevatorUpButtonUp);
    bind(down, &T::ElevatorDnButtonDown, nullptr, &T::ElevatorDnButtonUp);
    hud->ElevatorUpButton = up->gameObject();
    hud->ElevatorDownButton = down->gameObject();

    RectTransform* latched = RectTransform::Create("JetpackOn", canvas);
    // A small mark at the jetpack button: its position is the button's (-88, 196) moved by 40 to
    // the right and 40 up, toward the corner of a button 84 wide. If that button moves, this must
    // move with it.
    latched->Place(Vector2(1.0f, 0.0f), Vector2(-48.0f, 236.0f), Vector2(22.0f, 22.0f));
    latched->gameObject()->AddComponent<Image>()->sprite = ArtLibrary::Find("hud/toggle_on");
    // Starts hidden and is handed to the HUD as JetpackOn.
    latched->gameObject()->SetActive(false);
    hud->JetpackOn = latched->gameObject();

    RectTransform* helpRect = RectTransform::Create("Keys", canvas);
    helpRect->Place(Vector2(0.0f, 1.0f), Vector2(14.0f, -10.0f), Vector2(1200.0f, 60.0f));
    // With the pivot at its upper left corner, the text box is placed by that corner, 14 in from
    // the left and 10 below the top of the canvas.
    helpRect->pivot = Vector2(0.0f, 1.0f);
    auto* help = helpRect->gameObject()->AddComponent<Text>();
    help->fontSize = 17.0f;
    help->alignment = TextAnchor::UpperLeft;
    help->outline = 2.0f;
    help->text =
        "PLATFORM PARK   arrows/WASD move and climb   Space jump   J jetpack (twice: latch)\n"
        "Right Shift dig (with an arrow: up, down, sideways)   K mining laser (hold to charge)   O/L elevator";
}

// Builds the whole scene in one pass. The cells and runs are read from the same rows, so one edit
// of the map changes both.
void BuildPlatformPark(Scene&) {
    const std::vector<std::string> rows = CaveScene::Rows(kPark);
    Camera* camera = CaveScene::BuildCamera(13.0f);
    GameObject::Create("ParticlePool")->AddComponent<ParticlePool>();

    CaveScene::BuildRock(rows, "moon");
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        for (int c = 0; c < static_cast<int>(rows[r].size()); ++c) BuildCell(rows[r][c], r, c);
    BuildRuns(rows);
    BuildMovers();

    // The miner starts at the centre of the 'P' cell, so the map must contain one.
    GameObject* character = BuildCharacter(CaveScene::Find(rows, 'P'));
    auto* controller = character->GetComponent<RaycastCharacterController>();
    CharacterTouchControls* touch = AddPlayerInput(character);
    // A full fuel tank switches the jetpack on when a level starts.
    controller->jetpack.jetpackEnabled = true;
    BuildPlayerHub(character);
    // BuildControls uses the result without checking it, so a UIManager_HUD has to exist by now;
    // keep this search after BuildPlayerHub.
    UIManager_HUD* hud = Object::FindObjectOfType<UIManager_HUD>();
    // At zero health the miner respawns, so a fall onto the spikes does not end the scene.
    character->AddComponent<SimpleHealth>()->zeroHealthAction = ZeroHealthAction::RESPAWN;

    BuildControls(touch, hud);

    GameObject* physics = GameObject::Create("SetUpPhysics");
    physics->AddComponent<SetUpPhysics>()->character = controller;

    auto* director = GameObject::Create("PlatformPark")->AddComponent<PlatformParkDirector>();
    director->character = controller;
    director->view = camera;
    // Rows go down from y = 0, so the lower bound is negative: 15 rows of 68 cells give a park
    // from (0, -15) to (68, 0). The width is taken from the first row.
    director->parkMin = Vector2(0.0f, -static_cast<float>(rows.size()));
    director->parkMax = Vector2(static_cast<float>(rows[0].size()), 0.0f);
}

// Registers the scene while the program's static objects are set up, before main runs. The comma
// expression drops the call's result and gives true, so there is a variable whose initialization
// makes the call.
const bool registered = (SceneManager::RegisterScene("PlatformPark", BuildPlatformPark), true);

}  // namespace

}  // namespace lodestar
