/*
 * Runs image-effect passes, looks up the built-in ones by name and holds the one parameter set
 * that shaders share.
 */
#include "platform/render/Shader.h"

#include "platform/render/FogOfWarShader.h"
#include "platform/render/Graphics.h"

#include <vector>

namespace lodestar {

bool Shader::isSupported() const { return pass_ != nullptr && Graphics::supportsImageEffects(); }

void Shader::Render(const Material& material, RenderImage& source, RenderImage& destination) const {
    if (pass_) pass_(material, source, destination);
}

const Shader* Shader::Find(std::string_view name) {
    // Built at the first lookup and kept until exit, so returned pointers stay valid and can be
    // stored.
    static const std::vector<Shader> builtIn = {FogOfWarShader::Create()};
    for (const Shader& s : builtIn)
        if (s.name() == name) return &s;
    return nullptr;
}

ShaderProperties& Shader::globals() {
    static ShaderProperties values;
    return values;
}

}  // namespace lodestar
