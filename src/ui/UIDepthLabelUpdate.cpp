/*
 * Writes the depth and the remaining artefact count into two labels late in the frame, and
 * switches both label objects together. LateUpdate does not ask whether they are showing.
 */
#include "ui/UIDepthLabelUpdate.h"

#include "mine/MineManager.h"
#include "movement/RaycastCharacterController.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "player/PlayerManager.h"

#include <string>

namespace lodestar {

static_assert(UIDepthLabelUpdate::kExecutionOrder > RaycastCharacterController::kExecutionOrder);

void UIDepthLabelUpdate::Start() {
    pm = Singleton<PlayerManager>::Instance();
    // Hidden until the map is shown.
    HideDepthLabel();
}

void UIDepthLabelUpdate::LateUpdate() {
    if (pm && depthText) depthText->text = std::to_string(pm->playerDepth);
    // Looked up each frame, unlike pm; with no mine the label keeps its last count.
    MineManager* mine = Singleton<MineManager>::Instance();
    if (mine != nullptr && artifactsRemainingText)
        artifactsRemainingText->text = std::to_string(mine->artifactLocationList.size());
}

// Each label is optional, so a scene may have just one.
void UIDepthLabelUpdate::ShowDepthLabel() {
    if (depthTextGO) depthTextGO->SetActive(true);
    if (artifactsRemainingGO) artifactsRemainingGO->SetActive(true);
}

void UIDepthLabelUpdate::HideDepthLabel() {
    if (depthTextGO) depthTextGO->SetActive(false);
    if (artifactsRemainingGO) artifactsRemainingGO->SetActive(false);
}

}  // namespace lodestar
