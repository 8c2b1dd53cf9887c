#include "scenes/CharacterHealthBuilder.h"

#include "platform/core/BuildScope.h"
#include "platform/core/Color.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/art/ArtLibrary.h"
#include "player/FallDamage.h"
#include "player/SimpleHealth.h"
#include "player/SimpleHealthBarUI.h"

namespace lodestar {

namespace {

// Over the head, in the character's half-size units; drawn with the effects.
constexpr float kBarHeight = 2.4f;
constexpr int kBarOrder = 21;

GameObject* Sprite(const char* name, Transform* parent, const char* key, Vector3 scale, Color tint = Color::white()) {
    GameObject* object = GameObject::Create(name);
    object->transform()->SetParent(parent, false);
    object->transform()->SetLocalScale(scale);
    auto* look = object->AddComponent<SpriteRenderer>();
    look->sprite = ArtLibrary::Find(key);
    look->color = tint;
    look->sortingOrder = kBarOrder;
    return object;
}

// A frame one unit wide and the fill inside it; the fill's parent is the bar of unit width that the
// health bar scales and keeps anchored at its left end.
SimpleHealthBarUI* BuildHealthBar(Transform* character) {
    GameObject* root = GameObject::Create("HealthBar");
    root->transform()->SetParent(character, false);
    root->transform()->SetLocalPosition(Vector3(0.0f, kBarHeight, -0.5f));
    root->transform()->SetLocalScale(Vector3(1.6f, 1.0f, 1.0f));
    GameObject* contents = GameObject::Create("Contents");
    contents->transform()->SetParent(root->transform(), false);
    // hud/bar_fill (8 x 6 pixels) is stretched to one unit; hud/bar_frame (16 x 8, a pixel of border
    // each side) so that its inside is one unit too.
    Sprite("Frame", contents->transform(), "hud/bar_frame", Vector3(16.0f / 14.0f, 0.5f, 1.0f));
    GameObject* fill = GameObject::Create("Fill");
    fill->transform()->SetParent(contents->transform(), false);
    Sprite("Look", fill->transform(), "hud/bar_fill", Vector3(2.0f, 0.5f, 1.0f), Color(0.9f, 0.25f, 0.2f));
    auto* bar = root->AddComponent<SimpleHealthBarUI>();
    bar->visibleContents = contents;
    bar->healthBar = fill->transform();
    bar->animationSpeed = 2.0f;
    bar->visibleDelay = 1.5f;
    return bar;
}

}  // namespace

SimpleHealth* AddCharacterHealth(GameObject* character) {
    BuildScope build;
    auto* health = character->AddComponent<SimpleHealth>();
    health->zeroHealthAction = ZeroHealthAction::RESPAWN;
    health->invulnerableTime = 1.0f;
    health->healthBar = BuildHealthBar(character->transform());
    character->AddComponent<FallDamage>()->fallDamageAction = FallDamageAction::SEND_MESSAGE_DIE;
    return health;
}

}  // namespace lodestar
