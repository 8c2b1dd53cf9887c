#include "scenes/LevelSceneSky.h"

#include "game/CameraSkyBoxSelector.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/art/ArtLibrary.h"
#include "scenes/FrontEndWidgets.h"

namespace lodestar {

namespace {
// Above the surface and far behind the mine, so it drifts slowly as the camera moves.
const Vector3 kDecorPosition(0.0f, 16.0f, 40.0f);
constexpr float kPlanetScale = 3.0f;
}  // namespace

CameraSkyBoxSelector* LevelSceneSky::AddTo(GameObject* camera) {
    auto* sky = camera->AddComponent<CameraSkyBoxSelector>();
    GameObject* decor = GameObject::Create("SkyDecor");
    decor->transform()->SetPosition(kDecorPosition);
    sky->skyDecor = decor;
    for (const std::string& world : ArtLibrary::Worlds()) {
        sky->skyboxMats.push_back(ArtLibrary::Find(world + "/skybox"));
        // Each world shows one of the others hanging in its sky.
        const std::string other = world == "moon" ? "mars" : "moon";
        GameObject* planet = FrontEndWidgets::WorldSprite("Planet_" + world, "planet/" + other,
                                                          kDecorPosition + Vector3(8.0f, 0.0f, 0.0f), kPlanetScale, -1);
        planet->transform()->SetParent(decor->transform(), true);
        planet->SetActive(false);
        sky->bkgPlanets.emplace_back(planet);
    }
    return sky;
}

}  // namespace lodestar
