#pragma once

#include <string>

namespace lodestar {

class Brush;

// One catalogue entry: a brush under the GUID that saved maps name it by.
class RuntimeBrushRecord {
public:
    RuntimeBrushRecord() = default;
    // The tileset is the brush's own, when it belongs to one.
    RuntimeBrushRecord(std::string guid, const lodestar::Brush* brush);

    const std::string& Guid() const { return _guid; }
    const lodestar::Brush* Brush() const { return _brush; }
    // Empty when the brush belongs to no tileset.
    const std::string& Tileset() const { return _tileset; }

private:
    std::string _guid;
    const lodestar::Brush* _brush = nullptr;
    std::string _tileset;
};

}  // namespace lodestar
