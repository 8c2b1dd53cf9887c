#include "mine/BridgeBelow.h"
#include "mine/ElevatorPlatform.h"
#include "mine/ElevatorPlatformHolder.h"
#include "mine/FuelBlock.h"
#include "mine/O2Block.h"
#include "mine/RocketBlock.h"
#include "mine/StoreBlock.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/AnimationSprite.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/tilemap/PrefabRegistry.h"

#include <memory>
#include <string>

// The tile objects that the mine's brushes attach to their cells, as far as their own behaviour is
// built: the elevator shaft's holder with its range and car, the facilities' trigger blocks over their
// cell, and the anchor the artefact radar's marker hangs on. The falling stone and the bridge are in
// MineHazardPrefabs.cpp. The brushes draw the looks.

namespace lodestar {

namespace {

GameObject* Named(const char* name) { return GameObject::Create(name); }

// The car runs at this many cells a second; a rider's tap moves it one cell.
constexpr float kElevatorSpeed = 3.0f;
// The car's floor: a slab whose top is the floor painted on the car, a quarter cell up.
constexpr float kCarFloorTop = -0.25f;
constexpr float kCarFloorThickness = 0.1f;
constexpr int kCarSortingOrder = 5;
// The doors slide in a quarter of a second, over the car and behind the rider.
constexpr float kDoorFrameRate = 12.0f;
constexpr int kDoorSortingOrder = 6;

std::shared_ptr<AnimationClip> DoorClip(const std::string& name, const std::string& leaf, bool opening) {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    for (int i = 0; i < 4; ++i) clip->frames.push_back(leaf + "#" + std::to_string(opening ? i : 3 - i));
    clip->frameRate = kDoorFrameRate;
    clip->loop = false;
    return clip;
}

GameObject* BuildDoorLeaf(const char* name, const std::string& side, Transform* doors) {
    GameObject* leaf = Named(name);
    leaf->transform()->SetParent(doors, false);
    const std::string art = "item/elevator_door_" + side;
    auto* animation = leaf->AddComponent<Animation>();
    animation->AddClip(DoorClip("Elevator " + std::string(side == "left" ? "Left" : "Right") + " Open Up", art, true));
    animation->AddClip(DoorClip("Elevator " + std::string(side == "left" ? "Left" : "Right") + " Close Up", art, false));
    auto* look = leaf->AddComponent<AnimationSprite>();
    look->restFrame = art + "#0";
    look->sortingOrder = kDoorSortingOrder;
    return leaf;
}

// The car's doors open while the character is in or beside the car.
void BuildDoors(Transform* car) {
    GameObject* doors = Named("Doors");
    doors->layer = LayerMask::NameToLayer("ElevatorRange");
    doors->transform()->SetParent(car, false);
    auto* zone = doors->AddComponent<BoxCollider>();
    zone->SetIsTrigger(true);
    zone->SetSize(Vector3(1.6f, 0.9f, 1.0f));
    BuildDoorLeaf("LeftDoor", "left", doors->transform());
    BuildDoorLeaf("RightDoor", "right", doors->transform());
    doors->AddComponent<BridgeBelow>();
}

// The car, at the top piece to begin with; the rider stands on its floor and can drop through it at the
// bottom, so the floor is on the pass-through layer.
GameObject* BuildElevatorCar() {
    GameObject* car = Named("ElevatorCar");
    car->layer = LayerMask::NameToLayer("PassThrough");
    auto* floor = car->AddComponent<BoxCollider>();
    floor->SetCenter(Vector3(0.0f, kCarFloorTop - kCarFloorThickness * 0.5f, 0.0f));
    floor->SetSize(Vector3(1.0f, kCarFloorThickness, 1.0f));
    auto* look = car->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find("item/elevator_car");
    look->sortingOrder = kCarSortingOrder;
    car->AddComponent<ElevatorPlatform>()->speed = kElevatorSpeed;
    BuildDoors(car->transform());
    return car;
}

// Only the shaft's top piece carries this (the elevator brush attaches it to the top piece).
GameObject* BuildElevatorShaftTop() {
    GameObject* top = Named("ElevatorShaftTop");
    GameObject* holder = Named("ElevatorPlatformHolder");
    holder->layer = LayerMask::NameToLayer("ElevatorRange");
    holder->transform()->SetParent(top->transform(), false);
    holder->AddComponent<BoxCollider>()->SetIsTrigger(true);
    holder->AddComponent<ElevatorPlatformHolder>();
    BuildElevatorCar()->transform()->SetParent(holder->transform(), false);
    return top;
}

// A facility: its block's trigger fills the cell the character walks into.
template <class Block>
GameObject* BuildFacility(const char* name) {
    GameObject* facility = Named(name);
    facility->AddComponent<BoxCollider>()->SetIsTrigger(true);
    facility->AddComponent<Block>();
    return facility;
}

const bool registered = [] {
    PrefabRegistry::Register(Prefab("ElevatorShaftTop", BuildElevatorShaftTop));
    PrefabRegistry::Register(Prefab("O2Station", [] { return BuildFacility<O2Block>("O2Station"); }));
    PrefabRegistry::Register(Prefab("FuelStation", [] { return BuildFacility<FuelBlock>("FuelStation"); }));
    PrefabRegistry::Register(Prefab("Store", [] { return BuildFacility<StoreBlock>("Store"); }));
    PrefabRegistry::Register(Prefab("Rocket", [] { return BuildFacility<RocketBlock>("Rocket"); }));
    for (const char* name : {"ArtifactAnchor"})
        PrefabRegistry::Register(Prefab(name, [name] { return Named(name); }));
    return true;
}();

}  // namespace

}  // namespace lodestar
