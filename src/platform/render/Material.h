#pragma once

#include "platform/render/ShaderProperties.h"

namespace lodestar {

class Shader;

// A shader with its own parameters; a parameter the material lacks is read from the shader globals.
class Material : public ShaderProperties {
public:
    explicit Material(const Shader* shader) : shader_(shader) {}

    const Shader* shader() const { return shader_; }

    Color GetColor(const std::string& name) const;
    Vector4 GetVector(const std::string& name) const;
    float GetFloat(const std::string& name) const;
    // Its own or the global value, or none.
    std::optional<Matrix4x4> GetMatrix(const std::string& name) const;
    std::shared_ptr<const Bitmap> GetTexture(const std::string& name) const;

private:
    const Shader* shader_;
};

}  // namespace lodestar
