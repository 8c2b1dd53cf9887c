#pragma once

#include "platform/core/Ref.h"
#include "platform/core/Singleton.h"

namespace lodestar {

class GameObject;
class PlayerManager;
class Text;

// The map's two read-outs: the character's depth and the artefacts still buried in the mine. Shown
// only while the map is.
class UIDepthLabelUpdate : public Singleton<UIDepthLabelUpdate> {
public:
    // Writes after the character controller (-10) has moved the character.
    static constexpr int kExecutionOrder = 0;

    Ref<GameObject> depthTextGO;
    Ref<Text> depthText;
    Ref<GameObject> artifactsRemainingGO;
    Ref<Text> artifactsRemainingText;
    // Fetched once at start and kept.
    Ref<PlayerManager> pm;

    void Start() override;
    void LateUpdate() override;

    // Both label objects together.
    void ShowDepthLabel();
    void HideDepthLabel();
};

}  // namespace lodestar
