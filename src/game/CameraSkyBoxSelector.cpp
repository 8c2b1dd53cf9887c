/*
 * Sets up the scene's backdrop once, at start, from two managers that are looked up independently:
 * the mine gives the decoration's x, the level manager the index for picture and planet. If either
 * is absent, its part is skipped.
 */
#include "game/CameraSkyBoxSelector.h"

#include "game/LevelManager.h"
#include "mine/MineManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderSettings.h"

namespace lodestar {

void CameraSkyBoxSelector::Start() {
    if (MineManager* mine = Singleton<MineManager>::Instance(); mine != nullptr && skyDecor) {
        Vector3 p = skyDecor->transform()->position();
        p.x = mine->startPoint.x;
        skyDecor->transform()->SetPosition(p);
    }
    LevelManager* levels = Singleton<LevelManager>::Instance();
    if (levels == nullptr) return;
    // A negative number would turn into a huge index here, so the size checks below cover both
    // ends.
    const auto world = static_cast<size_t>(levels->currentLevel);
    if (world < skyboxMats.size()) RenderSettings::SetSkybox(skyboxMats[world]);
    if (world < bkgPlanets.size() && bkgPlanets[world]) bkgPlanets[world]->SetActive(true);
}

}  // namespace lodestar
