/*
 * Applies a saved skin number to three separate tables when the menu starts. With no saved skin,
 * the scene's own look stays as it is.
 */
#include "game/MainMenuCharacterSkin.h"

#include "game/SaveKeys.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace lodestar {

void MainMenuCharacterSkin::Start() {
    if (std::optional<CharacterSkin_ENUM> skin = SaveKeys::skin.LoadIfPresent()) SetCharacterSkin(*skin);
}

void MainMenuCharacterSkin::SetCharacterSkin(CharacterSkin_ENUM skin) {
    const auto i = static_cast<size_t>(skin);
    // Each table is checked on its own, so one that is too short leaves just its part unchanged.
    if (characterMesh && i < characterSkins.size()) characterMesh->sprite = characterSkins[i];
    if (backpackMesh && i < characterSkinsBackpack.size()) backpackMesh->sprite = characterSkinsBackpack[i];
    if (i < characterSkinAccessories.size() && characterSkinAccessories[i])
        characterSkinAccessories[i]->SetActive(true);
}

}  // namespace lodestar
