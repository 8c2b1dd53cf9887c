/*
 * Stores shader parameters in one map per value type, so the same name can hold a colour and a
 * float independently. The lookups return copies and report an unset name as empty.
 */
#include "platform/render/ShaderProperties.h"

namespace lodestar {

namespace {
template <class Map>
auto FindIn(const Map& map, const std::string& name) -> std::optional<typename Map::mapped_type> {
    auto it = map.find(name);
    if (it == map.end()) return std::nullopt;
    return it->second;
}
}  // namespace

std::optional<Color> ShaderProperties::FindColor(const std::string& name) const { return FindIn(colors_, name); }
std::optional<Vector4> ShaderProperties::FindVector(const std::string& name) const { return FindIn(vectors_, name); }
std::optional<float> ShaderProperties::FindFloat(const std::string& name) const { return FindIn(floats_, name); }
std::optional<Matrix4x4> ShaderProperties::FindMatrix(const std::string& name) const { return FindIn(matrices_, name); }

std::shared_ptr<const Bitmap> ShaderProperties::FindTexture(const std::string& name) const {
    auto it = textures_.find(name);
    // Locking gives the caller shared ownership, so the bitmap cannot vanish while it is in use.
    return it == textures_.end() ? nullptr : it->second.lock();
}

}  // namespace lodestar
