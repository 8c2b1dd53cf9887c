/*
 * Keeps one program-wide list of renderables: enabling appends one, disabling removes it, and the
 * renderer walks the list to find what to draw.
 */
#include "platform/render/Renderable.h"

#include "platform/core/GameObject.h"

#include <algorithm>

namespace lodestar {

namespace {
std::vector<Renderable*>& Registry() {
    static std::vector<Renderable*> all;
    return all;
}
}  // namespace

Vector3 Renderable::sortPosition() const { return transform()->position(); }
const std::vector<Renderable*>& Renderable::All() { return Registry(); }
void Renderable::OnEnable() { Registry().push_back(this); }
void Renderable::OnDisable() { std::erase(Registry(), this); }

}  // namespace lodestar
