// The real window under a virtual display: every scene draws a frame with its texts where
// they belong, a click on a drawn control reaches its handler, the keyboard and a finger
// move the hero, and the binary writes its screenshot and falls back to headless without
// a display.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/window_run.h"
#include "engine/dump.h"
#include "platform/joystick.h"
#include "platform/ui.h"
#include "support/error_lines.h"
#include "title/logo.h"
#include "support/run_wulin.h"
#include "support/temp_dir.h"

namespace wl::test {
namespace {

// Until the art is built, pictures show as placeholders, each named once in the log.
constexpr const char* kPlaceholderLine = "drawn as a placeholder";

// Half the canvas: window points are canvas pixels / 2.
constexpr int kWindowWidth = 360, kWindowHeight = 640;

struct WindowShape {
  int width = kWindowWidth, height = kWindowHeight;
};

class WindowGame {
public:
  explicit WindowGame(const std::string& scene, const std::filesystem::path& media = WULIN_MEDIA, WindowShape shape = {},
                      bool autoplay = false)
      : media_(media), shape_(shape) {
    options_.scene = scene;
    options_.dataDir = dir_.path();
    options_.seed = 3;
    options_.autoplay = autoplay;
    std::string why;
    window_ = SdlWindow::open({false, shape.width, shape.height}, media_, why);
    if (!window_) throw std::runtime_error(why);
    session_ = std::make_unique<Session>(options_, WULIN_ASSETS, true);
    run_ = std::make_unique<WindowRun>(options_, *session_, *window_);
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) ASSERT_TRUE(run_->frame());
  }
  /// Runs up to `n` frames, fewer when the run ends (the autoplay's battle is over).
  void framesUpTo(int n) {
    for (int i = 0; i < n && run_->frame(); ++i) {}
  }
  Engine& engine() { return session_->engine(); }
  SdlWindow& window() { return *window_; }
  WindowRun& run() { return *run_; }
  const DrawList& shown() const { return run_->shown(); }
  SceneObject& object(const std::string& path) {
    for (SceneObject* o : engine().objectsInOrder())
      if (o->path() == path && !o->destroyed()) return *o;
    throw std::runtime_error("no object at " + path);
  }
  /// The canvas point at the centre of an object's drawn area.
  Vec2 centreOf(const std::string& path) { return canvasTransform(object(path), shown()).apply({0, 0}); }

  void push(SDL_Event e) { SDL_PushEvent(&e); }
  /// The window point of a canvas point: the canvas fills the window's shape up to 9:21, with
  /// bars above and below beyond that.
  Vec2 toWindow(Vec2 canvas) const {
    const float height = window_->screen().height;
    const float scale = std::min(shape_.width / kCanvasWidth, shape_.height / height);
    return {canvas.x * scale, (shape_.height - height * scale) / 2 + canvas.y * scale};
  }
  void click(Vec2 canvas) {
    SDL_Event e{};
    const Vec2 at = toWindow(canvas);
    e.button.x = static_cast<int>(at.x);
    e.button.y = static_cast<int>(at.y);
    e.button.button = SDL_BUTTON_LEFT;
    e.type = SDL_MOUSEBUTTONDOWN;
    push(e);
    frames(1);
    e.type = SDL_MOUSEBUTTONUP;
    push(e);
    frames(1);
  }
  void key(SDL_Scancode k, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = k;
    push(e);
  }
  void finger(Uint32 type, Vec2 canvas) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    const Vec2 at = toWindow(canvas);
    e.tfinger.x = at.x / shape_.width;
    e.tfinger.y = at.y / shape_.height;
    push(e);
  }

private:
  ExpectErrorLine placeholders_{kPlaceholderLine};
  TempDir dir_;
  Options options_;
  MediaFiles media_;
  WindowShape shape_;
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<Session> session_;
  std::unique_ptr<WindowRun> run_;
};

/// Share of the canvas pixels that differ from the first one (the ground).
double drawnShare(const SdlWindow::Pixels& p) {
  long differing = 0;
  for (std::uint32_t px : p.argb) differing += px != p.argb[0];
  return static_cast<double>(differing) / p.argb.size();
}

/// Whether the box of `half` canvas pixels around `c` holds pixels close to `ink`, as the
/// glyphs of a text drawn there do.
bool inkAround(const SdlWindow::Pixels& p, Vec2 c, Vec2 half, Rgba ink) {
  const float scale = p.width / kCanvasWidth;
  int hits = 0;
  for (int y = static_cast<int>((c.y - half.y) * scale); y < (c.y + half.y) * scale; ++y)
    for (int x = static_cast<int>((c.x - half.x) * scale); x < (c.x + half.x) * scale; ++x) {
      if (x < 0 || y < 0 || x >= p.width || y >= p.height) continue;
      const std::uint32_t px = p.argb[static_cast<std::size_t>(y) * p.width + x];
      const int r = (px >> 16) & 255, g = (px >> 8) & 255, b = px & 255;
      hits += std::abs(r - ink.r) + std::abs(g - ink.g) + std::abs(b - ink.b) < 60;
    }
  return hits > 20;
}

struct SceneText {
  const char* scene;
  const char* path;  ///< a text object with a white text
};

class SceneFrame : public ::testing::TestWithParam<SceneText> {};

TEST_P(SceneFrame, IsDrawnWithItsTextWhereItBelongs) {
  WindowGame game(GetParam().scene);
  game.frames(3);
  const auto pixels = game.window().canvasPixels();
  ASSERT_EQ(pixels.width, 720);
  ASSERT_EQ(pixels.height, 1280);
  EXPECT_GT(drawnShare(pixels), 0.3);
  const Vec2 at = game.centreOf(GetParam().path);
  EXPECT_TRUE(inkAround(pixels, at, {60, 24}, {255, 255, 255, 255})) << GetParam().path;
  // The ink is that text's: hidden, it is gone.
  game.object(GetParam().path).setActive(false);
  game.frames(1);
  EXPECT_FALSE(inkAround(game.window().canvasPixels(), at, {60, 24}, {255, 255, 255, 255}));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneFrame,
                         ::testing::Values(SceneText{"Title", "canvas/btn_menu/txt"},
                                           SceneText{"Main", "canvas/btn_start/txt"},
                                           SceneText{"Game", "canvas/ui_teach/btn_close/txt"}),
                         [](const auto& info) { return std::string(info.param.scene); });

TEST(WindowInput, AClickOnTheDrawnStartControlOpensTheStory) {
  WindowGame game("Title");
  game.frames(2);
  SceneObject& story = game.object("canvas/ui_cg");
  ASSERT_FALSE(story.activeSelf());
  game.click({360, 80});  // the empty top of the screen: nothing
  EXPECT_FALSE(story.activeSelf());
  game.click(game.centreOf("canvas/btn_menu"));
  EXPECT_TRUE(story.activeSelf());
}

TEST(WindowInput, TheKeyboardAndAFingerMoveTheHero) {
  WindowGame game("Game");
  game.frames(2);
  game.key(SDL_SCANCODE_RETURN, true);  // the tutorial's only control
  game.key(SDL_SCANCODE_RETURN, false);
  game.frames(2);
  ASSERT_FALSE(game.object("canvas/ui_teach").activeSelf());
  SceneObject& hero = game.object("sp_layer/role");
  const Vec3 start = hero.position();
  game.key(SDL_SCANCODE_D, true);
  game.key(SDL_SCANCODE_W, true);
  game.frames(30);
  game.key(SDL_SCANCODE_D, false);
  game.key(SDL_SCANCODE_W, false);
  game.frames(2);
  const Vec3 afterKeys = hero.position();
  EXPECT_GT(afterKeys.x - start.x, 0.5f);
  EXPECT_GT(afterKeys.y - start.y, 0.5f);
  EXPECT_NEAR(afterKeys.x - start.x, afterKeys.y - start.y, 0.05f) << "a diagonal moves as fast on both axes";
  EXPECT_FALSE(game.engine().joystick()->dragged());

  // A finger on the lower screen drags the joystick placed under it, to the left.
  game.finger(SDL_FINGERDOWN, {500, 1100});
  game.frames(1);
  game.finger(SDL_FINGERMOTION, {380, 1100});
  game.frames(30);
  EXPECT_TRUE(game.engine().joystick()->dragged());
  game.finger(SDL_FINGERUP, {380, 1100});
  game.frames(2);
  EXPECT_FALSE(game.engine().joystick()->dragged());
  EXPECT_LT(hero.position().x - afterKeys.x, -0.5f);
  EXPECT_NEAR(hero.position().y, afterKeys.y, 0.05f);
}

TEST(WindowInput, EscapeOpensTheSettingsPanelAndClosesIt) {
  WindowGame game("Game");
  game.frames(2);
  game.click(game.centreOf("canvas/ui_teach/btn_close"));
  ASSERT_EQ(game.engine().timeScale(), 1);
  game.key(SDL_SCANCODE_ESCAPE, true);
  game.frames(2);
  EXPECT_EQ(game.engine().timeScale(), 0) << "the settings panel stops the battle";
  game.key(SDL_SCANCODE_ESCAPE, false);
  game.key(SDL_SCANCODE_ESCAPE, true);
  game.frames(2);
  EXPECT_EQ(game.engine().timeScale(), 1);
}

struct TallWindow {
  const char* name;
  WindowShape shape;
  int canvasHeight;  ///< what the canvas grows to: the window's shape up to 9:21
};

class WindowShapes : public ::testing::TestWithParam<TallWindow> {};

TEST_P(WindowShapes, TheCanvasTakesTheWindowsShapeAndTapsLandWhereThingsAreDrawn) {
  WindowGame game("Title", WULIN_MEDIA, GetParam().shape);
  game.frames(2);
  EXPECT_EQ(game.window().screen().height, GetParam().canvasHeight);
  const auto pixels = game.window().canvasPixels();
  EXPECT_EQ(pixels.height, GetParam().canvasHeight * pixels.width / 720);
  SceneObject& story = game.object("canvas/ui_cg");
  game.click(game.centreOf("canvas/btn_menu"));
  ASSERT_TRUE(story.activeSelf());
  // The story's lines sit at the bottom: a tap on them turns the page.
  game.click(game.centreOf("canvas/ui_cg/txt"));
  EXPECT_EQ(game.object("Logo").need<Logo>().cg_index, 1);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapes,
                         ::testing::Values(TallWindow{"NineBySixteen", {360, 640}, 1280},
                                           TallWindow{"NineteenAndAHalfByNine", {360, 780}, 1560},
                                           TallWindow{"NineByTwentyOne", {360, 840}, 1680},
                                           TallWindow{"TallerThanNineByTwentyOne", {360, 900}, 1680}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowShapes, TheSameSeedPlaysTheSameBattleWhateverTheWindowsShape) {
  std::vector<std::string> dumps;
  for (const WindowShape shape : {WindowShape{360, 640}, WindowShape{360, 780}}) {
    WindowGame game("Game", WULIN_MEDIA, shape, true);
    game.framesUpTo(300);
    dumps.push_back(dumpState(game.engine()).dump());
  }
  EXPECT_EQ(dumps[0], dumps[1]);
}

TEST(WindowFrameCosts, EachMeasuredFrameIsKeptInItsPartsAndMeasuringChangesNothingTheRulesSee) {
  // One game at a time: the battle's shared state belongs to one running scene.
  const auto play = [](bool measured) {
    WindowGame game("Game", WULIN_MEDIA, {}, true);
    game.frames(10);
    game.run().measure(measured);
    game.frames(90);
    const std::vector<WindowRun::FrameCost> costs = game.run().takeCosts();
    EXPECT_EQ(costs.size(), measured ? 90u : 0u);
    for (const WindowRun::FrameCost& c : costs) {
      EXPECT_GE(c.listeners, 0);
      EXPECT_GT(c.game, 0);
      EXPECT_GT(c.drawing, 0);
    }
    EXPECT_TRUE(game.run().takeCosts().empty()) << "a take hands over what was kept";
    game.run().measure(false);
    game.frames(5);
    EXPECT_TRUE(game.run().takeCosts().empty()) << "nothing is kept once stopped";
    return dumpState(game.engine()).dump();
  };
  EXPECT_EQ(play(true), play(false));
}

TEST(WindowMedia, MissingAndBrokenFilesAreNamedOnceAndTheGameGoesOn) {
  TempDir media;
  media.write("sprites/ui_logo.png", "not a picture");
  ExpectErrorLine missingPicture("ui_title_bg.png is missing; drawn as a placeholder");
  ExpectErrorLine brokenPicture("ui_logo.png does not load");
  ExpectErrorLine otherPictures(kPlaceholderLine);
  ExpectErrorLine missingFont("fonts/brush.ttf is missing");
  ExpectErrorLine otherFont("fonts/sans.otf is missing");
  ExpectErrorLine silence("is missing; it stays silent");
  WindowGame game("Title", media.path());
  game.frames(10);
  EXPECT_EQ(missingPicture.seen(), 1);
  EXPECT_EQ(brokenPicture.seen(), 1);
  EXPECT_EQ(missingFont.seen(), 1);
  // The placeholders show, and the pixel font still writes the names on them.
  const auto pixels = game.window().canvasPixels();
  EXPECT_GT(drawnShare(pixels), 0.3);
  // The backdrop reaches past the screen's edges; the logo's box shows its corner.
  const Vec2 logo = game.centreOf("canvas/img_logo");
  const Vec2 corner{logo.x - 280 + 40, logo.y - 130 + 14};
  EXPECT_TRUE(inkAround(pixels, corner, {40, 14}, {255, 255, 255, 255})) << "the broken logo's label in its corner";
}

TEST(WindowBinary, WritesItsScreenshotAndATapOfTheScriptReachesTheControl) {
  ExpectErrorLine placeholders(kPlaceholderLine);
  TempDir dir;
  const auto shot = dir.path() / "title.png";
  const auto script = dir.write("tap.txt", "frames 2\ntap 360 1000\nframes 2\ndump\n");
  const Outcome run = runWulin({"--unpaced", "--data-dir", dir.path().string(), "--script", script.string(),
                                "--screenshot", shot.string()}, dir.path());
  ASSERT_EQ(run.exit, 0) << run.err;
  const auto dumps = run.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  EXPECT_EQ((*objectAt(dumps[0], "canvas/ui_cg"))["active"], true) << "the tap at the start control opened the story";
  // The picture's size stands in the PNG header.
  std::ifstream in(shot, std::ios::binary);
  std::string header(24, '\0');
  in.read(header.data(), 24);
  ASSERT_EQ(header.substr(1, 3), "PNG");
  auto be32 = [&](int at) {
    return (static_cast<unsigned char>(header[at]) << 24) | (static_cast<unsigned char>(header[at + 1]) << 16) |
           (static_cast<unsigned char>(header[at + 2]) << 8) | static_cast<unsigned char>(header[at + 3]);
  };
  EXPECT_EQ(be32(16), 720);
  EXPECT_EQ(be32(20), 1280);
}

TEST(WindowBinary, WithoutADisplayItSaysSoAndPlaysHeadless) {
  TempDir dir;
  const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
  unsetenv("DISPLAY");
  const Outcome run = runWulin({"--data-dir", dir.path().string(), "--scene", "Game", "--frames", "30"}, dir.path());
  setenv("DISPLAY", display.c_str(), 1);
  EXPECT_EQ(run.exit, 0) << run.err;
  EXPECT_NE(run.err.find("wulin: no display"), std::string::npos) << run.err;
  EXPECT_NE(run.err.find("wulin: ran 30 frames"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace wl::test
