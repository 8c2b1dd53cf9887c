#pragma once

namespace lodestar {

// A picture uploaded to a render backend. Made by RenderBackend::CreateTexture, owned by whoever asked.
class Texture {
public:
    virtual ~Texture() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
};

}  // namespace lodestar
