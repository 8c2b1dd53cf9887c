#include "mine/ElevatorPlatformHolder.h"
#include "mine/FallDelay.h"
#include "mine/FuelBlock.h"
#include "mine/O2Block.h"
#include "mine/RocketBlock.h"
#include "mine/StoreBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/PrefabRegistry.h"

// The tile objects that the mine's brushes attach to their cells, as far as their own behaviour is
// built: the falling stone's falling-tile hook, the elevator shaft's holder with its range, the
// facilities' trigger blocks over their cell, and the anchor the artefact radar's marker hangs on. The
// bridge's fall joins these objects when it is built. The brushes draw the looks.

namespace lodestar {

namespace {

GameObject* Named(const char* name) { return GameObject::Create(name); }

GameObject* BuildFallingStone() {
    GameObject* stone = Named("FallingStone");
    stone->AddComponent<FallDelay>();
    return stone;
}

// Only the shaft's top piece carries this (the elevator brush attaches it to the top piece).
GameObject* BuildElevatorShaftTop() {
    GameObject* top = Named("ElevatorShaftTop");
    GameObject* holder = Named("ElevatorPlatformHolder");
    holder->layer = LayerMask::NameToLayer("ElevatorRange");
    holder->transform()->SetParent(top->transform(), false);
    holder->AddComponent<BoxCollider>()->SetIsTrigger(true);
    holder->AddComponent<ElevatorPlatformHolder>();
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
    PrefabRegistry::Register(Prefab("FallingStone", BuildFallingStone));
    PrefabRegistry::Register(Prefab("ElevatorShaftTop", BuildElevatorShaftTop));
    PrefabRegistry::Register(Prefab("O2Station", [] { return BuildFacility<O2Block>("O2Station"); }));
    PrefabRegistry::Register(Prefab("FuelStation", [] { return BuildFacility<FuelBlock>("FuelStation"); }));
    PrefabRegistry::Register(Prefab("Store", [] { return BuildFacility<StoreBlock>("Store"); }));
    PrefabRegistry::Register(Prefab("Rocket", [] { return BuildFacility<RocketBlock>("Rocket"); }));
    for (const char* name : {"Bridge", "ArtifactAnchor"})
        PrefabRegistry::Register(Prefab(name, [name] { return Named(name); }));
    return true;
}();

}  // namespace

}  // namespace lodestar
