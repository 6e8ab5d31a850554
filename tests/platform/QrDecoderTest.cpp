/*
 * Checks that QR codes are read from PNG and JPEG pictures and that each kind of failure gets its
 * own status. QrPictureWriter generates the codes, and QrDecoder reads them from a file or
 * straight from bytes. The statuses separate a picture without a code, bytes that are no picture,
 * and a path that cannot be read. Scanner settings decide which kinds of code are looked for.
 */
#include "QrPictureWriter.h"
#include "TestEnvironment.h"
#include "scanner/QrDecoder.h"
#include "ui/PngCodec.h"

#include <gtest/gtest.h>

#include <cairo.h>

#include <fstream>

namespace {

using scanner::QrDecodeResult;
using scanner::QrDecoder;
using Status = QrDecodeResult::Status;

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A real picture with no code in it: grey stripes, which a careless
// reader might take for a bar code.
std::string stripedPicture() {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 120);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.2, 0.2, 0.2);
  // Gathers 13 stripes, 5 wide and 14 apart from x = 10 to x = 178, into one path that the single
  // fill below paints.
  for (int x = 10; x < 190; x += 14) cairo_rectangle(cr, x, 20, 5, 80);
  cairo_fill(cr);
  cairo_destroy(cr);
  // The surface has to live until its pixels are encoded; destroying the context before only drops
  // that context's own reference.
  std::string bytes = ui::PngCodec::encode(surface);
  cairo_surface_destroy(surface);
  return bytes;
}

TEST(QrDecoderTest, ReadsTheTextOfGeneratedCodes) {
  struct Case {
    const char* text;
    QrPictureWriter::Style style;
  };
  // The cases vary the text as well as the drawing style: digits, a mix with Chinese characters,
  // and a long address drawn with different measures.
  const Case cases[] = {
      {"1024", {4, 4, false}},
      {"1024;南京站;B", {4, 4, false}},
      {"新街口站", {2, 4, false}},
      {"http://bus.test/BusService/Query_StaByStationCode/?StationCode=7&x=1", {6, 2, false}},
      // A see-through background must read as paper, not as black ink.
      {"4711", {4, 4, true}},
  };
  TemporaryFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string path = folder.file("code.png");
    ASSERT_TRUE(QrPictureWriter::writeFile(c.text, path, c.style));
    const QrDecodeResult result = QrDecoder::decodeFile(path);
    EXPECT_EQ(result.status, Status::Found);
    EXPECT_EQ(result.texts, std::vector<std::string>{c.text});
  }
}

TEST(QrDecoderTest, ReadsCodesFromJpegPhotos) {
  // A camera's picture: lossy, at ordinary quality.
  const std::string photo = QrPictureWriter::jpegBytes("1024;新街口", 75, {6, 4, false});
  EXPECT_EQ(QrDecoder::decodeBytes(photo).texts, std::vector<std::string>{"1024;新街口"});
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case damaged[] = {
      {"the start marker only", photo.substr(0, 4)},
      {"half the header", photo.substr(0, 40)},
      {"garbage after the marker", std::string("\xFF\xD8\xFF") + std::string(200, 'x')},
  };
  for (const auto& c : damaged) {
    EXPECT_EQ(QrDecoder::decodeBytes(c.bytes).status, QrDecodeResult::Status::NotPicture) << c.name;
  }
  // Cut in the middle of the picture data: libjpeg fills the rest in grey.
  const auto cut = QrDecoder::decodeBytes(photo.substr(0, photo.size() / 2));
  EXPECT_NE(cut.status, QrDecodeResult::Status::Found);
}

TEST(QrDecoderTest, TellsAPictureWithoutACodeFromBytesThatAreNoPicture) {
  TemporaryFolder folder;
  const std::string code = QrPictureWriter::pngBytes("1024");
  struct Case {
    const char* name;
    std::string bytes;
    Status status;
  };
  // 33 bytes are exactly the start of a PNG: 8 of signature and 25 of IHDR chunk (4 length, 4
  // type, 13 data, 4 checksum). The header is whole but no pixel data follows. An empty file can
  // be opened, so it is NotPicture and not Unreadable.
  const Case cases[] = {
      {"stripes.png", stripedPicture(), Status::NoCode},
      {"notes.txt", "StationID=1024\n", Status::NotPicture},
      {"empty.png", "", Status::NotPicture},
      {"half.png", code.substr(0, code.size() / 2), Status::NotPicture},
      {"header-only.png", code.substr(0, 33), Status::NotPicture},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(folder.file(c.name), c.bytes);
    const QrDecodeResult result = QrDecoder::decodeFile(folder.file(c.name));
    EXPECT_EQ(result.status, c.status);
    EXPECT_TRUE(result.texts.empty());
  }
  EXPECT_EQ(QrDecoder::decodeFile(folder.file("missing.png")).status, Status::Unreadable);
  EXPECT_EQ(QrDecoder::decodeFile(folder.path().string()).status, Status::Unreadable) << "a folder";
}

// With the QR reader off, a good code gives NoCode, the same answer as a picture that has none.
// Asking for bar codes adds to the QR reader and does not replace it.
TEST(QrDecoderTest, ReadsOnlyTheKindsOfCodeTheSettingsAsk) {
  const std::string code = QrPictureWriter::pngBytes("1024");
  scanner::ScannerSettings noReader;
  noReader.qrReader = false;
  EXPECT_EQ(QrDecoder::decodeBytes(code, noReader).status, Status::NoCode);
  scanner::ScannerSettings withBarCodes;
  withBarCodes.oneDimensionalMode = true;
  EXPECT_EQ(QrDecoder::decodeBytes(code, withBarCodes).texts, std::vector<std::string>{"1024"});
}

}  // namespace
