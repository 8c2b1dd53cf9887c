/*
 * Converts between bitmaps in memory and PNG files through libpng. Both directions build a table
 * of row pointers into the bitmap's own pixels, so libpng reads or fills them without a second
 * buffer. libpng reports errors by jumping back to the setjmp point, where its structures are
 * freed and the call ends with a logged failure.
 */
#include "platform/render/Png.h"

#include "platform/core/Log.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace lodestar {

namespace {
// unique_ptr does not call its deleter for a null pointer, so a failed fopen never reaches fclose.
struct FileCloser {
    void operator()(FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<FILE, FileCloser>;
}  // namespace

bool WritePng(const std::filesystem::path& path, const Bitmap& image) {
    if (image.empty()) {
        Log::Error("PNG: nothing to write to " + path.string());
        return false;
    }
    File file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        Log::Error("PNG: cannot open " + path.string() + " for writing");
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        // libpng accepts null structures here, so this covers failure of either allocation.
        png_destroy_write_struct(&png, &info);
        Log::Error("PNG: out of memory");
        return false;
    }
    // Built before setjmp, so an error jump lands where the table is still alive and is released
    // by the normal return.
    std::vector<png_bytep> rows(static_cast<size_t>(image.height()));
    for (int y = 0; y < image.height(); ++y)
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(reinterpret_cast<const png_byte*>(&image.pixels()[static_cast<size_t>(y) * image.width()]));
    // setjmp returns 0 when first called; a libpng error in the calls below comes back here with
    // another value.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        Log::Error("PNG: writing " + path.string() + " failed");
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Data may still sit in the stdio buffer, so a full disk can show up only now; the closer
    // discards the result of fclose.
    if (std::fflush(file.get()) != 0) {
        Log::Error("PNG: writing " + path.string() + " failed");
        return false;
    }
    return true;
}

std::optional<Bitmap> ReadPng(const std::filesystem::path& path) {
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        Log::Error("PNG: cannot open " + path.string());
        return std::nullopt;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_read_struct(&png, &info, nullptr);
        return std::nullopt;
    }
    Bitmap image;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        Log::Error("PNG: " + path.string() + " is damaged");
        return std::nullopt;
    }
    png_init_io(png, file.get());
    png_read_info(png, info);
    // These conversions bring palette, grey, low-bit and 16-bit files to four 8-bit channels, the
    // layout the row pointers below rely on. Opaque alpha is added only where the file has none.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the conversions and precede the row reads, so that libpng applies them to its
    // row layout.
    png_read_update_info(png, info);
    int w = static_cast<int>(png_get_image_width(png, info));
    int h = static_cast<int>(png_get_image_height(png, info));
    image = Bitmap(w, h);
    rows.resize(static_cast<size_t>(h));
    for (int y = 0; y < h; ++y)
        rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(&image.pixels()[static_cast<size_t>(y) * w]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    // The pixels were written through raw pointers, so the bitmap is told of the change here.
    image.MarkChanged();
    return image;
}

}  // namespace lodestar
