#include "engine/sdl/renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/sdl/asset_fixture.h"
#include "engine/sdl/layout.h"

namespace {

using engine::Canvas;
using engine::Colour;
using engine::Rect;
using engine::rgb;

// Draws into a picture of 1000 x 600 pixels, one a unit, as the drive tool's shots do.
class RendererTest : public testing_support::AssetFixture {
 protected:
  void SetUp() override {
    AssetFixture::SetUp();
    TTF_Init();
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, 1000, 600, 32, SDL_PIXELFORMAT_RGBA32);
    sdl_ = SDL_CreateSoftwareRenderer(surface_);
    assets_ = std::make_unique<engine::sdl::FolderAssets>(assets());
    renderer_ = std::make_unique<engine::sdl::Renderer>(sdl_, *assets_, engine::sdl::Folders{data(), assets()});
  }
  void TearDown() override {
    renderer_.reset();
    SDL_DestroyRenderer(sdl_);
    SDL_FreeSurface(surface_);
    TTF_Quit();
    AssetFixture::TearDown();
  }

  void draw(const Canvas& canvas, Rect view = {0, 0, 1000, 600}) {
    renderer_->begin();
    renderer_->draw(canvas, view, {0, 0, 1000, 600});
    renderer_->finish(false);
  }
  [[nodiscard]] SDL_Color at(int x, int y) const {
    const auto* p = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch +
                    static_cast<std::ptrdiff_t>(x) * 4;
    return {p[0], p[1], p[2], p[3]};
  }
  // Whether the pixel is near the colour.
  [[nodiscard]] bool shows(int x, int y, Colour c) const {
    const SDL_Color p = at(x, y);
    auto near = [](int a, unsigned b) { return std::abs(a - static_cast<int>(b & 0xFFU)) < 40; };
    return near(p.r, c) && near(p.g, c >> 8U) && near(p.b, c >> 16U);
  }
  [[nodiscard]] const engine::Sprite& dot() const { return assets_->sprite("Dot"); }

  std::unique_ptr<engine::sdl::FolderAssets> assets_;
  std::unique_ptr<engine::sdl::Renderer> renderer_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
};

constexpr Colour kGreen = rgb(0, 255, 0);

TEST_F(RendererTest, ASpriteStandsOnItsOriginTurnedAndMirroredAsItsShapeIs) {
  // The 10 x 10 dot has its origin at its top-left corner; each case probes a pixel that the
  // drawn dot must cover and one that it must leave black.
  struct Case {
    const char* what;
    double scale_x;
    double rotation;
    int on_x, on_y, off_x, off_y;
  };
  const Case cases[] = {
      {"plain", 1, 0, 105, 105, 95, 105},
      {"mirrored", -1, 0, 95, 105, 105, 105},
      {"turned a quarter anticlockwise", 1, 90, 105, 95, 105, 105},
      {"twice as wide", 2, 0, 115, 105, 125, 105},
  };
  for (const Case& c : cases) {
    Canvas canvas;
    canvas.sprite({&dot(), 0, {100, 100}, c.scale_x, 1, c.rotation, kGreen, 1});
    draw(canvas);
    EXPECT_TRUE(shows(c.on_x, c.on_y, kGreen)) << c.what;
    EXPECT_TRUE(shows(c.off_x, c.off_y, engine::kBlack)) << c.what;
  }
}

TEST_F(RendererTest, TheViewZoomsAndMovesEverything) {
  Canvas canvas;
  canvas.sprite({&dot(), 0, {100, 100}, 1, 1, 0, kGreen, 1});
  draw(canvas, {50, 50, 500, 300});  // twice the size, from (50, 50): the dot covers 100 to 120
  EXPECT_TRUE(shows(118, 118, kGreen));
  EXPECT_TRUE(shows(122, 110, engine::kBlack));
}

TEST_F(RendererTest, ABackgroundIsDrawnAtItsOwnSizeOrItsDeclaredDensity) {
  struct Case {
    const char* comment;
    int right_edge;  // in units
  };
  for (const Case c : {Case{"", 400}, Case{"forty-finds density=2", 200}, Case{"some other comment", 400}}) {
    draw(Canvas{});  // a frame without it, as another scene would be: the picture is let go
    jpeg(assets() / "Back.jpg", 400, 200, engine::kRed, c.comment);
    Canvas canvas;
    canvas.image({"Back.jpg", {0, 0}});
    draw(canvas);
    EXPECT_TRUE(shows(c.right_edge - 5, 50, engine::kRed)) << c.comment;
    EXPECT_TRUE(shows(c.right_edge + 5, 50, engine::kBlack)) << c.comment;
    const int corner_y = 196 * c.right_edge / 400;
    EXPECT_TRUE(shows(2, corner_y, engine::kBlack)) << c.comment << ": the corner's colour is cut out";
  }
}

TEST_F(RendererTest, ThePlayersOwnBackgroundComesFirstAndABrokenOneIsNotDrawn) {
  jpeg(assets() / "Back.jpg", 400, 200, engine::kRed, "");
  jpeg(data() / "Back.jpg", 400, 200, kGreen, "");
  Canvas canvas;
  canvas.image({"Back.jpg", {0, 0}});
  draw(canvas);
  EXPECT_TRUE(shows(100, 50, kGreen));

  std::ofstream(data() / "Back.jpg") << "\xFF\xD8\xFF\xFE not a picture";
  renderer_->flush();
  draw(canvas);
  EXPECT_TRUE(shows(100, 50, engine::kBlack));
}

TEST_F(RendererTest, TextIsDrawnInItsColourAndAlignment) {
  Canvas canvas;
  canvas.set_colour(kGreen);
  canvas.set_align(engine::Align::kEnd, engine::Align::kCentre);
  canvas.draw_text({500, 300}, "MMMM");
  draw(canvas);
  int ink_left = 0;
  int ink_right = 0;
  for (int x = 300; x < 500; ++x) ink_left += shows(x, 300, kGreen) ? 1 : 0;
  for (int x = 500; x < 700; ++x) ink_right += shows(x, 300, kGreen) ? 1 : 0;
  EXPECT_GT(ink_left, 10);
  EXPECT_EQ(ink_right, 0);  // aligned at its end
}

TEST(Layout, TheSceneAndStripFillA16To10BoxNeverStretched) {
  struct Case {
    double w, h;
    Rect scene;
    Rect strip;
  };
  const Case cases[] = {
      {1280, 800, {0, 0, 1280, 768}, {0, 768, 1280, 32}},
      {2000, 625, {500, 0, 1000, 600}, {500, 600, 1000, 25}},
      {1000, 1025, {0, 200, 1000, 600}, {0, 800, 1000, 25}},
  };
  for (const Case& c : cases) {
    const auto layout = engine::sdl::fit(c.w, c.h, true);
    EXPECT_EQ(layout.scene, c.scene) << c.w << " x " << c.h;
    EXPECT_EQ(layout.strip, c.strip) << c.w << " x " << c.h;
  }
  EXPECT_EQ(engine::sdl::fit(1000, 600, false).scene, (Rect{0, 0, 1000, 600}));
}

}  // namespace

namespace {

using engine::sdl::cut_out_rows;

// An RGB24 picture of rows of letters: 'k' is the key colour, which the bottom-left pixel has;
// anything else is another colour.
SDL_Surface* picture_of(const std::vector<std::string>& rows) {
  const int h = static_cast<int>(rows.size());
  const int w = static_cast<int>(rows[0].size());
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      auto* p = static_cast<std::uint8_t*>(s->pixels) + y * s->pitch + x * 3;
      const std::uint8_t v = rows[y][x] == 'k' ? 7 : 200;
      p[0] = v;
      p[1] = v;
      p[2] = v;
    }
  }
  return s;
}

// Alpha of every pixel after the cut-out, one string a row: '.' see-through, 'h' half, '#' solid.
// Cut out in bands of `band` rows, which must give what the whole picture at once gives.
std::vector<std::string> cut_out(const std::vector<std::string>& rows, int band = 1000) {
  SDL_Surface* s = picture_of(rows);
  const int h = s->h;
  const int w = s->w;
  std::vector<std::uint8_t> out(static_cast<std::size_t>(w) * 4 * h);
  for (int y = 0; y < h; y += band) cut_out_rows(s, y, y + band, out.data() + y * w * 4, w * 4);
  std::vector<std::string> alpha(h, std::string(w, '#'));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const auto a = out[(y * w + x) * 4 + 3];
      alpha[y][x] = a == 0 ? '.' : a == 128 ? 'h' : '#';
    }
  }
  SDL_FreeSurface(s);
  return alpha;
}

TEST(CutOut, HolesOfTheCornerColourAnywhereWithHalfSeeThroughEdges) {
  // The corner's block and a lone hole far from it; the edges go round both, not diagonally.
  const std::vector<std::string> holes = {"------", "---k--", "------", "------", "kk----", "kk----"};
  const std::vector<std::string> alpha = {"###h##", "##h.h#", "###h##", "hh####", "..h###", "..h###"};
  for (const int band : {1000, 1, 2, 4}) EXPECT_EQ(cut_out(holes, band), alpha) << "bands of " << band;
  // No other pixel has the corner's colour: only the corner goes.
  EXPECT_EQ(cut_out({"---", "---", "k--"}), (std::vector<std::string>{"###", "h##", ".h#"}));
}

TEST(CutOut, PremultipliedTheColoursAreScaledByTheirAlphaAndSolidOnesKept) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 1, 24, SDL_PIXELFORMAT_RGB24);
  const std::uint8_t pixels[9] = {7, 7, 7, 200, 100, 50, 200, 100, 50};  // key, edge, solid
  std::copy(std::begin(pixels), std::end(pixels), static_cast<std::uint8_t*>(s->pixels));
  std::vector<std::uint8_t> out(12);
  cut_out_rows(s, 0, 1, out.data(), 12, true);
  EXPECT_EQ(std::vector<int>(out.begin(), out.end()),
            (std::vector<int>{0, 0, 0, 0, 100, 50, 25, 128, 200, 100, 50, 255}));
  SDL_FreeSurface(s);
}

}  // namespace
