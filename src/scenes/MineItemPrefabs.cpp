#include "mine/ElevatorPlatformHolder.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefab.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/LayerMask.h"
#include "platform/tilemap/PrefabRegistry.h"

// The tile objects that the mine's brushes attach to their cells, as far as their own behaviour is
// built: the elevator shaft's holder with its range, and the anchor the artefact radar's marker hangs
// on. The facilities' trigger blocks join these objects when they are built; the falling stone and the
// bridge are in MineHazardPrefabs.cpp. The brushes draw the looks.

namespace lodestar {

namespace {

GameObject* Named(const char* name) { return GameObject::Create(name); }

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

const bool registered = [] {
    PrefabRegistry::Register(Prefab("ElevatorShaftTop", BuildElevatorShaftTop));
    for (const char* name : {"O2Station", "FuelStation", "Store", "Rocket", "ArtifactAnchor"})
        PrefabRegistry::Register(Prefab(name, [name] { return Named(name); }));
    return true;
}();

}  // namespace

}  // namespace lodestar
