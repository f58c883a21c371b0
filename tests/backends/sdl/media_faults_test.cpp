// Media that cannot stop the game, through the binary in its window under a time limit: a
// folder, a FIFO or an unreadable file in place of a picture, a sound or a font, and a small
// picture whose header claims 65535 x 65535 pixels, a sound that claims gigabytes, a font that
// measures a text at a hundred thousand pixels. Each is its placeholder, its silence or the
// other font, with one line naming it, and the run plays to its end. (A folder once threw out
// of the window's set-up or mid-play; a FIFO waited for ever; the large picture took 16 GB,
// the font 5 GB; music of 256 channels divided by zero.)
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "support/error_lines.h"
#include "support/file_permissions.h"
#include "support/linked_copy.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace wl::test {
namespace {

std::uint32_t crc32(const std::string& bytes) {
  std::uint32_t c = 0xffffffffu;
  for (unsigned char b : bytes) {
    c ^= b;
    for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xedb88320u & (0u - (c & 1)));
  }
  return ~c;
}

std::string bigEndian(std::uint32_t v) {
  return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string chunk(const std::string& type, const std::string& data) {
  return bigEndian(static_cast<std::uint32_t>(data.size())) + type + data + bigEndian(crc32(type + data));
}

// A well-formed PNG of a few dozen bytes that claims `width` x `height` RGBA pixels.
std::string pngClaiming(std::uint32_t width, std::uint32_t height) {
  const std::string header = bigEndian(width) + bigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5);
  const std::string emptyStream("\x78\x9c\x03\x00\x00\x00\x00\x01", 8);
  return std::string("\x89PNG\r\n\x1a\n", 8) + chunk("IHDR", header) + chunk("IDAT", emptyStream) + chunk("IEND", "");
}

// The media folder as links, with one file replaced by what the case puts there.
struct Media {
  fs::path root;
  fs::path replace(const std::string& relative) const {
    fs::remove(root / relative);
    return root / relative;
  }
  void folder(const std::string& relative) const { fs::create_directories(replace(relative)); }
  void fifo(const std::string& relative) const { mkfifo(replace(relative).c_str(), 0600); }
  void unreadable(const std::string& relative) const {
    const fs::path real = fs::read_symlink(root / relative);
    fs::copy_file(real, replace(relative));
    fs::permissions(root / relative, fs::perms::none);
  }
  void write(const std::string& relative, const std::string& bytes) const {
    std::ofstream(replace(relative), std::ios::binary) << bytes;
  }
  void copy(const fs::path& from, const std::string& relative) const { fs::copy_file(from, replace(relative)); }
};

struct BadMedia {
  const char* name;
  std::function<void(const Media&)> spoil;
  const char* said;  ///< part of the one line naming it
};
void PrintTo(const BadMedia& b, std::ostream* os) { *os << b.name; }

const BadMedia kBadMedia[] = {
    {"PictureIsAFolder",
     [](const Media& m) { m.folder("sprites/ui_title_bg.png"), m.folder("sprites/ui_title_bg@2x.png"); },
     "cannot be read (it is a folder); drawn as a placeholder"},
    {"PictureIsAFifo", [](const Media& m) { m.fifo("sprites/ui_title_bg.png"), m.fifo("sprites/ui_title_bg@2x.png"); },
     "cannot be read (it is a FIFO); drawn as a placeholder"},
    {"PictureCannotBeRead",
     [](const Media& m) { m.unreadable("sprites/ui_title_bg.png"), m.unreadable("sprites/ui_title_bg@2x.png"); },
     "cannot be read (Permission denied); drawn as a placeholder"},
    {"PictureClaimsAHugeSize",
     [](const Media& m) {
       m.write("sprites/ui_title_bg.png", pngClaiming(65535, 65535));
       m.write("sprites/ui_title_bg@2x.png", pngClaiming(65535, 65535));
     },
     "does not load (65535 x 65535 pixels, larger than 4096 x 4096); drawn as a placeholder"},
    {"MusicIsAFolder", [](const Media& m) { m.folder("sounds/bgm_title.ogg"); },
     "bgm_title.ogg cannot be read (it is a folder); it stays silent"},
    // Found by the sound fuzz target: 43 bytes of music that stopped the game with SIGFPE.
    {"MusicWith256Channels", [](const Media& m) { m.copy(WULIN_FUZZ_CORPUS "/sound/256_channels.wav", "sounds/bgm_title.ogg"); },
     "bgm_title.ogg does not load (its 256 channels are not 1 to 8); it stays silent"},
    {"EffectIsAFifo", [](const Media& m) { m.fifo("sounds/tap.wav"); }, "tap.wav cannot be read (it is a FIFO); it stays silent"},
    // Found by the sound fuzz target: 58 bytes that had SDL allocate 2.9 GB.
    {"EffectClaimsGigabytes",
     [](const Media& m) { m.copy(WULIN_FUZZ_CORPUS "/sound/data_chunk_claims_2_9_gb.wav", "sounds/tap.wav"); },
     "tap.wav does not load (its 'data' chunk claims 2890203120 bytes, more than the 58 of the file); it stays silent"},
    {"FontIsAFolder", [](const Media& m) { m.folder("fonts/sans.otf"); },
     "sans.otf cannot be read (it is a folder); its texts show in the other font"},
    {"FontIsAFifo", [](const Media& m) { m.fifo("fonts/brush.ttf"); }, "brush.ttf cannot be read (it is a FIFO); its texts show in the other font"},
    // Found by the font fuzz target: it drew the title's texts in gigabytes of pixels.
    {"FontMeasuresATextAtAHundredThousandPixels",
     [](const Media& m) { m.copy(WULIN_FUZZ_CORPUS "/font/advances_of_a_hundred_thousand_pixels.ttf", "fonts/brush.ttf"); },
     "font 'brush' does not load: a text in it measures"},
};

class BadMediaFiles : public testing::TestWithParam<BadMedia> {};

TEST_P(BadMediaFiles, AreNamedOnceAndTheGamePlaysOn) {
  const BadMedia& bad = GetParam();
  TempDir tmp;
  const Media media{tmp.path() / "media"};
  linkEveryFile(WULIN_MEDIA, media.root);
  bad.spoil(media);
  // A few frames of the title, then the start control: its tap sound, the story's first page.
  const auto script = tmp.write("tap.txt", "frames 3\ntap 360 1000\nframes 3\n");
  ExpectErrorLine expected(bad.said);
  const Outcome r = runWulin({"--unpaced", "--media", media.root.string(), "--data-dir", (tmp.path() / "data").string(),
                              "--script", script.string()},
                             tmp.path(), "timeout 60 " + withoutOverride());
  EXPECT_EQ(r.exit, 0) << r.err;
  EXPECT_EQ(expected.seen(), 1) << r.err;
  EXPECT_THAT(r.err, testing::HasSubstr("wulin: ran 6 frames")) << "the run played to its end";
}

INSTANTIATE_TEST_SUITE_P(Cases, BadMediaFiles, testing::ValuesIn(kBadMedia),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wl::test
