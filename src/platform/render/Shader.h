#pragma once

#include "platform/render/ShaderProperties.h"

#include <functional>
#include <string>
#include <string_view>

namespace lodestar {

class Material;
class RenderImage;

// A full-screen pass of an image effect, found by name among the built-in shaders. The process-wide
// global parameters are what components publish for every shader to read.
class Shader {
public:
    using Pass = std::function<void(const Material& material, RenderImage& source, RenderImage& destination)>;

    Shader(std::string name, Pass pass) : name_(std::move(name)), pass_(std::move(pass)) {}

    const std::string& name() const { return name_; }
    // A pass needs a renderer that keeps pixels.
    bool isSupported() const;
    void Render(const Material& material, RenderImage& source, RenderImage& destination) const;

    // None for an unknown name.
    static const Shader* Find(std::string_view name);
    static ShaderProperties& globals();

private:
    std::string name_;
    Pass pass_;
};

}  // namespace lodestar
