#pragma once

#include "platform/core/Color.h"
#include "platform/core/Matrix4x4.h"
#include "platform/core/Vector4.h"
#include "platform/render/Bitmap.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace lodestar {

// Named values a shader reads: colours, vectors, floats, matrices and textures. Textures are kept
// weakly, so one destroyed by its owner reads as none.
class ShaderProperties {
public:
    void SetColor(const std::string& name, Color value) { colors_[name] = value; }
    void SetVector(const std::string& name, Vector4 value) { vectors_[name] = value; }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }
    void SetMatrix(const std::string& name, const Matrix4x4& value) { matrices_[name] = value; }
    void SetTexture(const std::string& name, const std::shared_ptr<const Bitmap>& value) { textures_[name] = value; }

    std::optional<Color> FindColor(const std::string& name) const;
    std::optional<Vector4> FindVector(const std::string& name) const;
    std::optional<float> FindFloat(const std::string& name) const;
    std::optional<Matrix4x4> FindMatrix(const std::string& name) const;
    // None when unset or destroyed.
    std::shared_ptr<const Bitmap> FindTexture(const std::string& name) const;

private:
    std::map<std::string, Color> colors_;
    std::map<std::string, Vector4> vectors_;
    std::map<std::string, float> floats_;
    std::map<std::string, Matrix4x4> matrices_;
    std::map<std::string, std::weak_ptr<const Bitmap>> textures_;
};

}  // namespace lodestar
