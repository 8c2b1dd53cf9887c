#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/render/Sprite.h"
#include "player/CharacterSkin_ENUM.h"

#include <vector>

namespace lodestar {

class GameObject;
class SpriteRenderer;

// Dresses the menu's miner in the saved skin: body and backpack pictures by skin, and the skin's
// accessory (an entry may be none).
class MainMenuCharacterSkin : public Component {
public:
    Ref<SpriteRenderer> characterMesh;
    Ref<SpriteRenderer> backpackMesh;
    // Indexed by CharacterSkin_ENUM.
    std::vector<Sprite> characterSkins;
    std::vector<Sprite> characterSkinsBackpack;
    std::vector<Ref<GameObject>> characterSkinAccessories;

    void Start() override;
    void SetCharacterSkin(CharacterSkin_ENUM skin);
};

}  // namespace lodestar
