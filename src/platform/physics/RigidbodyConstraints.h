#pragma once

namespace lodestar {

// What a Rigidbody may not do. In the plane the only rotation is about z.
enum class RigidbodyConstraints { None, FreezeRotation };

}  // namespace lodestar
