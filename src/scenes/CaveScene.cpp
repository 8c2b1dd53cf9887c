/*
 * Turns a text map into a cave and keeps a camera on it. Rows splits the map, and BuildRock paints
 * the result into two tile layers; Find and Centre translate cells to the same world coordinates.
 * BuildCamera sets the viewing distance that Follow later reads back from the camera's z, so the
 * two must agree that the cave lies at z = 0.
 */
#include "scenes/CaveScene.h"

#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/BrushCatalogue.h"
#include "platform/tilemap/TileSystem.h"
#include "player/PlayerFuelTank.h"
#include "player/PlayerManager.h"
#include "player/PlayerO2Tank.h"

namespace lodestar {

namespace {
// How quickly the camera closes on its target, per second.
constexpr float kFollowRate = 6.0f;
}  // namespace

// A final newline adds no extra row, but blank lines elsewhere, even a leading one, become empty
// rows and push the later ones down. An empty map gives no rows.
std::vector<std::string> CaveScene::Rows(std::string_view map) {
    std::vector<std::string> rows;
    for (size_t start = 0; start < map.size();) {
        size_t end = map.find('\n', start);
        if (end == std::string_view::npos) end = map.size();
        rows.emplace_back(map.substr(start, end - start));
        start = end + 1;
    }
    return rows;
}

Vector3 CaveScene::Centre(int row, int column) {
    return Vector3(static_cast<float>(column) + 0.5f, -static_cast<float>(row) - 0.5f, 0.0f);
}

// Searches from the top row down and from left to right. A found cell has coordinates ending in
// .5, so the origin cannot be mistaken for one.
Vector3 CaveScene::Find(const std::vector<std::string>& rows, char mark) {
    for (int r = 0; r < static_cast<int>(rows.size()); ++r)
        if (size_t c = rows[r].find(mark); c != std::string::npos) return Centre(r, static_cast<int>(c));
    return Vector3::zero();
}

// Needs at least one row, and no row shorter than the first, whose length sets the width;
// characters beyond it are ignored.
void CaveScene::BuildRock(const std::vector<std::string>& rows, const std::string& world) {
    const Brush* rock = BrushCatalogue::Default().Find(world + "/ground0#0");
    const Brush* deep = BrushCatalogue::Default().Find(world + "/ground1#0");
    const Brush* cave = BrushCatalogue::Default().Find(world + "/background");
    const int height = static_cast<int>(rows.size()), width = static_cast<int>(rows[0].size());

    GameObject* back = GameObject::Create("Background Tile System");
    back->transform()->SetPosition(Vector3(0.0f, 0.0f, 0.5f));
    auto* backLayer = back->AddComponent<TileSystem>();
    backLayer->CreateSystem(1.0f, 1.0f, 1.0f, height, width, TileSystem::kDefaultChunkSize,
                            TileSystem::kDefaultChunkSize);
    GameObject* mine = GameObject::Create("Mine Tile System");
    // This is the layer the character controller's backgroundLayer names, so it goes on the rock
    // and not on the backdrop.
    mine->layer = LayerMask::NameToLayer("Background");
    auto* mineLayer = mine->AddComponent<TileSystem>();
    mineLayer->CreateSystem(1.0f, 1.0f, 1.0f, height, width, TileSystem::kDefaultChunkSize,
                            TileSystem::kDefaultChunkSize);
    mineLayer->sortingOrder = 1;
    // Both layers stay in bulk edit throughout, because the loop switches between them from cell
    // to cell.
    backLayer->BeginBulkEdit();
    mineLayer->BeginBulkEdit();
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) {
            // The deep brush falls on every fifth diagonal, for instance cells (0, 5), (1, 4) and
            // (2, 3).
            if (rows[r][c] == '#')
                mineLayer->PaintTile(r, c, (r + c) % 5 == 0 ? deep : rock);
            else if (r > 0 && r < height - 1)
                backLayer->PaintTile(r, c, cave);
        }
    mineLayer->EndBulkEdit();
    backLayer->EndBulkEdit();
}

Camera* CaveScene::BuildCamera(float viewHeight) {
    GameObject* eye = GameObject::Create("Main Camera");
    eye->tag = "MainCamera";
    auto* camera = eye->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0.05f, 0.05f, 0.08f, 1.0f);
    eye->transform()->SetPosition(
        Vector3(0.0f, 0.0f, -viewHeight * 0.5f / Mathf::Tan(camera->fieldOfView * 0.5f * Mathf::Deg2Rad)));
    return camera;
}

void CaveScene::Follow(Camera& view, Vector3 target, Vector2 min, Vector2 max, bool snap) {
    Transform* eye = view.transform();
    const Vector3 at = eye->position();
    const float halfHeight = view.ViewHeightAt(-at.z) * 0.5f, halfWidth = halfHeight * view.aspect();
    // When the cave is narrower than the view, the Max folds the range into one point: with limits
    // 0 to 10 and a half width of 8, x stays at 8.
    target.x = Mathf::Clamp(target.x, min.x + halfWidth, Mathf::Max(min.x + halfWidth, max.x - halfWidth));
    target.y = Mathf::Clamp(target.y, min.y + halfHeight, Mathf::Max(min.y + halfHeight, max.y - halfHeight));
    // At 60 frames per second this covers a tenth of the gap each frame; the clamp stops a long
    // frame from overshooting.
    const float t = snap ? 1.0f : Mathf::Clamp01(kFollowRate * Time::deltaTime());
    eye->SetPosition(Vector3(Mathf::Lerp(at.x, target.x, t), Mathf::Lerp(at.y, target.y, t), at.z));
}

void CaveScene::TopUpTanks() {
    PlayerManager* player = Singleton<PlayerManager>::Instance();
    if (player == nullptr) return;
    if (player->o2Tank && player->o2Tank->GetO2RemainingPercentage() < 50.0f) player->o2Tank->RefillO2Tank();
    if (player->fuelTank && player->fuelTank->GetFuelRemainingPercentage() < 50.0f) player->fuelTank->RefillFuelTank();
}

}  // namespace lodestar
