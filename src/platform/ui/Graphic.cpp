/*
 * The RectTransform is looked up on its own object at each call, not cached.
 */
#include "platform/ui/Graphic.h"

#include "platform/core/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace lodestar {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace lodestar
