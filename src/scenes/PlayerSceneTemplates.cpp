#include "scenes/PlayerSceneTemplates.h"

#include "platform/core/BuildScope.h"
#include "platform/core/GameObject.h"
#include "platform/render/SpriteParticles.h"
#include "platform/render/art/ArtLibrary.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/EnergyDrinkEffect.h"
#include "player/JetpackParticle.h"

namespace lodestar {

namespace {

// Just behind the miner's body: the flame comes out under the pack.
constexpr int kFlameOrder = 9;
// In the model's space (soles at the origin, facing +z): under the pack's nozzle, at the miner's back.
const Vector3 kNozzle(0.0f, 0.3f, -0.22f);

}  // namespace

GameObject* PlayerSceneTemplates::AddJetpackFlame(GameObject* model) {
    BuildScope build;
    GameObject* flame = GameObject::Create("JetpackFlame");
    flame->transform()->SetParent(model->transform(), false);
    flame->transform()->SetLocalPosition(kNozzle);
    auto* fire = flame->AddComponent<SpriteParticles>();
    fire->sprite = ArtLibrary::Find("fx/flame");
    fire->sortingOrder = kFlameOrder;
    fire->loop = true;
    fire->burstCount = 4;
    fire->rate = 55.0f;
    fire->direction = 270.0f;
    fire->spread = 22.0f;
    fire->speedMin = 2.0f;
    fire->speedMax = 3.5f;
    fire->gravity = 0.0f;
    fire->lifetime = 0.2f;
    fire->lifetimeSpread = 0.05f;
    fire->radius = 0.03f;
    fire->startSize = 0.9f;
    fire->endSize = 0.25f;
    fire->startColor = Color(1.0f, 1.0f, 0.9f);
    fire->endColor = Color(1.0f, 0.3f, 0.1f, 0.0f);
    fire->deactivateWhenDone = false;
    GameObject* sparksObject = GameObject::Create("Sparks");
    sparksObject->transform()->SetParent(flame->transform(), false);
    auto* sparks = sparksObject->AddComponent<SpriteParticles>();
    sparks->sprite = ArtLibrary::Find("fx/spark");
    sparks->sortingOrder = kFlameOrder;
    sparks->loop = true;
    sparks->burstCount = 1;
    sparks->rate = 14.0f;
    sparks->direction = 270.0f;
    sparks->spread = 50.0f;
    sparks->speedMin = 1.5f;
    sparks->speedMax = 3.0f;
    sparks->gravity = -4.0f;
    sparks->lifetime = 0.35f;
    sparks->radius = 0.03f;
    sparks->startSize = 0.8f;
    sparks->endSize = 0.2f;
    sparks->startColor = Color(1.0f, 0.9f, 0.5f);
    sparks->endColor = Color(1.0f, 0.4f, 0.1f, 0.0f);
    sparks->deactivateWhenDone = false;
    flame->AddComponent<JetpackParticle>();
    return flame;
}

EnergyDrinkEffect* PlayerSceneTemplates::AddEnergyDrinkEffect(Transform* canvas) {
    BuildScope build;
    RectTransform* holder = RectTransform::Create("EnergyDrinkEffect", canvas);
    holder->Stretch();
    // First under the canvas, so the controls draw over it.
    holder->transform()->SetAsFirstSibling();
    auto* effect = holder->gameObject()->AddComponent<EnergyDrinkEffect>();
    // Two veinings, laid over each other.
    const char* names[] = {"BloodshotOverlay", "BloodshotOverlay2"};
    const char* looks[] = {"fx/bloodshot", "fx/bloodshot2"};
    for (int i = 0; i < 2; ++i) {
        RectTransform* rect = RectTransform::Create(names[i], holder->transform());
        rect->Stretch();
        auto* overlay = rect->gameObject()->AddComponent<Image>();
        overlay->sprite = ArtLibrary::Find(looks[i]);
        overlay->raycastTarget = false;
        overlay->color = Color(1.0f, 1.0f, 1.0f, 0.0f);
        (i == 0 ? effect->bloodshotOverlay : effect->bloodshotOverlay2) = overlay;
    }
    return effect;
}

}  // namespace lodestar
