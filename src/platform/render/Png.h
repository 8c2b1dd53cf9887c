#pragma once

#include "platform/render/Bitmap.h"

#include <filesystem>
#include <optional>

namespace lodestar {

// 8-bit RGBA PNG files (libpng). WritePng logs and returns false when the file cannot be written.
bool WritePng(const std::filesystem::path& path, const Bitmap& image);
// Any PNG libpng reads, converted to RGBA; none (and a logged error) when the file is missing or damaged.
std::optional<Bitmap> ReadPng(const std::filesystem::path& path);

}  // namespace lodestar
