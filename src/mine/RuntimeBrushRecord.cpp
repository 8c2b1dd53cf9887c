/*
 * Copies the brush's tileset name at construction, so a later change to the brush's tileset does
 * not reach the record.
 */
#include "mine/RuntimeBrushRecord.h"

#include "platform/tilemap/Brush.h"

#include <utility>

namespace lodestar {

RuntimeBrushRecord::RuntimeBrushRecord(std::string guid, const lodestar::Brush* brush)
    : _guid(std::move(guid)), _brush(brush), _tileset(brush != nullptr ? brush->tileset : std::string()) {}

}  // namespace lodestar
