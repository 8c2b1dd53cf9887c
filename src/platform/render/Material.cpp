/*
 * Looks up a shader parameter in two steps, the material's own value first and the shader globals
 * second.
 */
#include "platform/render/Material.h"

#include "platform/render/Shader.h"

namespace lodestar {

Color Material::GetColor(const std::string& name) const {
    // The argument of value_or is evaluated even when the material has its own value, so the
    // globals are searched on every call.
    return FindColor(name).value_or(Shader::globals().FindColor(name).value_or(Color::clear()));
}

Vector4 Material::GetVector(const std::string& name) const {
    return FindVector(name).value_or(Shader::globals().FindVector(name).value_or(Vector4()));
}

float Material::GetFloat(const std::string& name) const {
    return FindFloat(name).value_or(Shader::globals().FindFloat(name).value_or(0.0f));
}

std::optional<Matrix4x4> Material::GetMatrix(const std::string& name) const {
    // Matrices have no default: a name set in neither place comes back empty, so callers must test
    // the result.
    if (auto own = FindMatrix(name)) return own;
    return Shader::globals().FindMatrix(name);
}

std::shared_ptr<const Bitmap> Material::GetTexture(const std::string& name) const {
    if (auto own = FindTexture(name)) return own;
    return Shader::globals().FindTexture(name);
}

}  // namespace lodestar
