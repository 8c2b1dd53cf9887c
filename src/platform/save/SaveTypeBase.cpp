/*
 * Fixes a handler's name, hash and record type at construction.
 */
#include "platform/save/SaveTypeBase.h"

#include "platform/save/SaveTypeHash.h"

namespace lodestar {

// typeHash_ is computed from typeName_, so typeName_ must stay declared before it.
SaveTypeBase::SaveTypeBase(std::string typeName, std::type_index recordType)
    : typeName_(std::move(typeName)), typeHash_(SaveTypeHash::Of(typeName_)), recordType_(recordType) {}

}  // namespace lodestar
