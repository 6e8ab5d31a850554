/*
 * Turns encoded pictures and cairo surfaces into grey bytes, row after row without padding. The
 * leading bytes pick the format: cairo decodes a PNG into a surface, which then takes the same
 * path as a surface handed in by a caller, while libjpeg writes a JPEG straight into the result.
 * For both formats the size in the header is checked before the pixels are decoded. Bad input
 * comes back as an empty optional, without a reason.
 */
#include "scanner/PictureReader.h"

#include "ui/PngCodec.h"

#include <cairo.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace scanner {

namespace {

// Sides from 1 to kMaxSide pass, so 10000 x 10000 is taken and 10001 x 1 is not.
bool fits(int width, int height) {
  return width > 0 && height > 0 && width <= PictureReader::kMaxSide && height <= PictureReader::kMaxSide;
}

bool looksLikeJpeg(const std::string& bytes) {
  return bytes.size() > 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
         static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF;
}

// cairo's PNG reader takes its bytes from a stream; this one is a string.
struct ByteReader {
  const std::string& bytes;
  std::size_t at = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
  auto* reader = static_cast<ByteReader*>(closure);
  // at never goes past the end, so the subtraction cannot wrap; cairo needs the full length or an
  // error.
  if (reader->bytes.size() - reader->at < length) return CAIRO_STATUS_READ_ERROR;
  std::memcpy(data, reader->bytes.data() + reader->at, length);
  reader->at += length;
  return CAIRO_STATUS_SUCCESS;
}

// libjpeg reports a fatal error by calling error_exit, which must not
// return: it jumps back to the reader, which gives up on the picture.
struct JpegErrors {
  // Must stay the first member: leaveJpeg casts the jpeg_error_mgr pointer back to the whole
  // JpegErrors.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

[[noreturn]] void leaveJpeg(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->back, 1); }

void ignoreJpegMessage(j_common_ptr) {}

}  // namespace

std::optional<LuminancePicture> PictureReader::read(const std::string& bytes) {
  if (ui::PngCodec::looksLikePng(bytes)) return readPng(bytes);
  if (looksLikeJpeg(bytes)) return readJpeg(bytes);
  return std::nullopt;
}

std::optional<LuminancePicture> PictureReader::readPng(const std::string& bytes) {
  const auto [width, height] = ui::PngCodec::pixelSize(bytes);
  if (!fits(width, height)) return std::nullopt;
  ByteReader reader{bytes};
  // A failed read still gives a surface, one in an error state, which fromSurface refuses and
  // cairo_surface_destroy accepts.
  cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &reader);
  auto picture = fromSurface(surface);
  cairo_surface_destroy(surface);
  return picture;
}

std::optional<LuminancePicture> PictureReader::fromSurface(cairo_surface_t* surface) {
  if (!surface || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
      cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) {
    return std::nullopt;
  }
  cairo_surface_flush(surface);
  const cairo_format_t format = cairo_image_surface_get_format(surface);
  if (format != CAIRO_FORMAT_ARGB32 && format != CAIRO_FORMAT_RGB24 && format != CAIRO_FORMAT_A8) return std::nullopt;
  LuminancePicture picture;
  picture.width = cairo_image_surface_get_width(surface);
  picture.height = cairo_image_surface_get_height(surface);
  if (!fits(picture.width, picture.height)) return std::nullopt;
  // Cairo may pad its rows, so the source steps by stride while the output runs on without gaps.
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  std::uint8_t* out = picture.pixels.data();
  for (int y = 0; y < picture.height; ++y) {
    const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < picture.width; ++x) {
      // Alpha alone is taken as black ink on white: 255 gives 0, and 0 gives 255.
      if (format == CAIRO_FORMAT_A8) {
        *out++ = static_cast<std::uint8_t>(255 - row[x]);
        continue;
      }
      std::uint32_t pixel = 0;
      std::memcpy(&pixel, row + 4 * x, 4);
      // RGB24 leaves its top byte undefined, so it counts as opaque.
      const std::uint32_t alpha = format == CAIRO_FORMAT_ARGB32 ? (pixel >> 24) & 0xff : 255;
      // The weights add up to 1000: opaque red gives 299 * 255 / 1000 = 76. Black at alpha 128 has
      // grey 0 and ends as 0 + 127 = 127.
      const std::uint32_t grey = (299 * ((pixel >> 16) & 0xff) + 587 * ((pixel >> 8) & 0xff) + 114 * (pixel & 0xff)) / 1000;
      // The colour is premultiplied: over white it is colour + (255 - alpha).
      *out++ = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, grey + (255 - alpha)));
    }
  }
  return picture;
}

std::optional<LuminancePicture> PictureReader::readJpeg(const std::string& bytes) {
  // Everything the jump back may meet is made before setjmp.
  LuminancePicture picture;
  jpeg_decompress_struct info;
  JpegErrors errors;
  info.err = jpeg_std_error(&errors.manager);
  errors.manager.error_exit = leaveJpeg;
  errors.manager.output_message = ignoreJpegMessage;
  jpeg_create_decompress(&info);
  // setjmp gives 0 on the way in and 1 when leaveJpeg jumps back from a libjpeg call below.
  if (setjmp(errors.back) != 0) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
  jpeg_read_header(&info, TRUE);
  // The sides are unsigned: capping them at 10001 before the cast keeps a huge one from turning
  // negative, and fits still refuses it.
  if (!fits(static_cast<int>(std::min<JDIMENSION>(info.image_width, PictureReader::kMaxSide + 1)),
            static_cast<int>(std::min<JDIMENSION>(info.image_height, PictureReader::kMaxSide + 1)))) {
    jpeg_destroy_decompress(&info);
    return std::nullopt;
  }
  // jpeg_read_header sets a default here, so this must follow it and come before
  // jpeg_start_decompress. Grey output is one byte a pixel, which makes a row width bytes long.
  info.out_color_space = JCS_GRAYSCALE;
  jpeg_start_decompress(&info);
  picture.width = static_cast<int>(info.output_width);
  picture.height = static_cast<int>(info.output_height);
  picture.pixels.resize(static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height));
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = picture.pixels.data() + static_cast<std::size_t>(info.output_scanline) * picture.width;
    jpeg_read_scanlines(&info, &row, 1);
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return picture;
}

}  // namespace scanner
