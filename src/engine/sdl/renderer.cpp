#include "engine/sdl/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>
#include <utility>

#include "engine/sdl/disk_ini.h"

namespace engine::sdl {

namespace {

// Beyond this many pixels from the output, something is not worth handing to SDL.
constexpr double kFarAway = 1e7;
constexpr int kLargestText = 2048;
constexpr const char* kDensityComment = "forty-finds density=";
constexpr std::size_t kMaxFonts = 24;
// A background is a JPEG a few megabytes long; anything far bigger is not decoded, since its
// pixels alone could use up the memory and the decoding stall the game.
constexpr std::uintmax_t kMaxBackgroundBytes = std::uintmax_t{32} * 1024 * 1024;
constexpr long kMaxBackgroundSide = 8192;
constexpr long kMaxBackgroundPixels = long{1} << 24;  // 4096 x 4096, seven times a shipped one
constexpr std::uint8_t kSolid = 255;
constexpr std::uint8_t kHalfSeeThrough = 128;

// Colours already multiplied by their alpha, blended as plain alpha blending would.
const SDL_BlendMode kPremultipliedBlend =
    SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                               SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);

bool can_blend_premultiplied(SDL_Renderer* renderer) {
  SDL_Texture* probe = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (probe == nullptr) return false;
  const bool can = SDL_SetTextureBlendMode(probe, kPremultipliedBlend) == 0;
  SDL_DestroyTexture(probe);
  return can;
}

SDL_Color colour_of(Colour c) {
  return {static_cast<Uint8>(c & 0xFFU), static_cast<Uint8>((c >> 8U) & 0xFFU), static_cast<Uint8>((c >> 16U) & 0xFFU),
          255};
}

Uint8 alpha_of(double opacity) {
  if (!(opacity > 0)) return 0;
  return static_cast<Uint8>(std::lround(std::min(opacity, 1.0) * 255));
}

bool sensible(double v) { return std::isfinite(v) && std::fabs(v) < kFarAway; }

// Every texture the game draws blends over what lies under it and is filtered when scaled.
SDL_Texture* blended(SDL_Texture* texture) {
  if (texture != nullptr) {
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  }
  return texture;
}

SDL_Texture* make_texture(SDL_Renderer* renderer, SDL_Surface* surface) {
  return blended(SDL_CreateTextureFromSurface(renderer, surface));
}

std::string read_bytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

void cut_out_rows(const SDL_Surface* rgb, int first, int last, std::uint8_t* out, int out_pitch, bool premultiply) {
  const int w = rgb->w;
  const int h = rgb->h;
  first = std::max(first, 0);
  last = std::min(last, h);
  if (w == 0 || first >= last) return;
  const auto* pixels = static_cast<const std::uint8_t*>(rgb->pixels);
  auto at = [&](int x, int y) {
    return pixels + static_cast<std::ptrdiff_t>(y) * rgb->pitch + static_cast<std::ptrdiff_t>(x) * 3;
  };
  const std::uint8_t* key = at(0, h - 1);
  // The holes in the rows from one above the band to one below it, which its edges look at.
  const int top = std::max(first - 1, 0);
  const int bottom = std::min(last + 1, h);
  std::vector<std::uint8_t> holes(static_cast<std::size_t>(w) * static_cast<std::size_t>(bottom - top));
  for (int y = top; y < bottom; ++y) {
    for (int x = 0; x < w; ++x) {
      const std::uint8_t* p = at(x, y);
      holes[static_cast<std::size_t>(y - top) * w + x] = p[0] == key[0] && p[1] == key[1] && p[2] == key[2];
    }
  }
  auto is_hole = [&](int x, int y) {
    return x >= 0 && x < w && y >= top && y < bottom && holes[static_cast<std::size_t>(y - top) * w + x] != 0;
  };
  for (int y = first; y < last; ++y) {
    std::uint8_t* q = out + static_cast<std::ptrdiff_t>(y - first) * out_pitch;
    for (int x = 0; x < w; ++x, q += 4) {
      const std::uint8_t* p = at(x, y);
      std::uint8_t alpha = kSolid;
      if (is_hole(x, y)) {
        alpha = 0;
      } else if (is_hole(x - 1, y) || is_hole(x + 1, y) || is_hole(x, y - 1) || is_hole(x, y + 1)) {
        alpha = kHalfSeeThrough;
      }
      for (int c = 0; c < 3; ++c) {
        q[c] = premultiply && alpha != kSolid ? static_cast<std::uint8_t>((p[c] * alpha + kSolid / 2) / kSolid) : p[c];
      }
      q[3] = alpha;
    }
  }
}

namespace {

// Walks the segments of a JPEG up to the start of its picture data, handing each marker and its
// contents to `visit` until that returns true. Gives false when the bytes are not a JPEG's.
template <typename Visit>
bool walk_jpeg(std::string_view jpeg, Visit visit) {
  if (jpeg.size() < 4 || static_cast<unsigned char>(jpeg[0]) != 0xFF || static_cast<unsigned char>(jpeg[1]) != 0xD8) {
    return false;
  }
  std::size_t at = 2;
  while (at + 4 <= jpeg.size()) {
    if (static_cast<unsigned char>(jpeg[at]) != 0xFF) return true;
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker == 0xFF) {  // padding
      ++at;
      continue;
    }
    if (marker == 0xDA || marker == 0xD9) return true;  // the picture data starts, or the file ends
    const std::size_t length =
        (static_cast<unsigned char>(jpeg[at + 2]) << 8U) | static_cast<unsigned char>(jpeg[at + 3]);
    if (length < 2 || at + 2 + length > jpeg.size()) return true;
    if (visit(marker, jpeg.substr(at + 4, length - 2))) return true;
    at += 2 + length;
  }
  return true;
}

// The width and height a JPEG's frame header declares, if it has one.
std::optional<std::pair<long, long>> declared_size(std::string_view jpeg) {
  std::optional<std::pair<long, long>> size;
  walk_jpeg(jpeg, [&](unsigned char marker, std::string_view body) {
    // Start-of-frame markers: C0 to CF but for C4 (Huffman tables), C8 (reserved), CC (arithmetic).
    const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (!frame || body.size() < 5) return false;
    auto word = [&](std::size_t i) {
      return long{static_cast<unsigned char>(body[i])} << 8U | static_cast<unsigned char>(body[i + 1]);
    };
    size = std::make_pair(word(3), word(1));
    return true;
  });
  return size;
}

// Why a background's bytes are not decoded, or nothing when they may be.
std::optional<std::string> refusal(std::string_view jpeg) {
  const auto size = declared_size(jpeg);
  if (!size) return "not a JPEG picture";
  const auto [w, h] = *size;
  if (w <= 0 || h <= 0) return "a picture without pixels";
  if (w > kMaxBackgroundSide || h > kMaxBackgroundSide || w * h > kMaxBackgroundPixels) {
    return "a picture of " + std::to_string(w) + " x " + std::to_string(h) + " pixels is too big";
  }
  return std::nullopt;
}

// The file's bytes, or the reason they are not read.
std::optional<std::string> read_background(const std::filesystem::path& path, std::string& bytes) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return error.message();
  if (size > kMaxBackgroundBytes) return "a file of " + std::to_string(size) + " bytes is too big";
  bytes = read_bytes(path);
  if (bytes.size() > kMaxBackgroundBytes) return "too big";
  return std::nullopt;
}

}  // namespace

double declared_density(const std::string& jpeg) {
  double density = 1;
  walk_jpeg(jpeg, [&](unsigned char marker, std::string_view body) {
    if (marker != 0xFE || !body.starts_with(kDensityComment)) return false;
    const auto d = parse_number(body.substr(std::string_view(kDensityComment).size()));
    if (!(d && std::isfinite(*d) && *d > 0 && *d <= 64)) return false;
    density = *d;
    return true;
  });
  return density;
}

Renderer::Renderer(SDL_Renderer* renderer, const FolderAssets& assets, Folders folders)
    : renderer_(renderer),
      assets_(assets),
      premultiplied_blending_(can_blend_premultiplied(renderer)),
      folders_(std::move(folders)) {}

Renderer::~Renderer() {
  flush();
  for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

void Renderer::flush() {
  for (auto& [key, t] : frames_) SDL_DestroyTexture(t);
  frames_.clear();
  for (auto& [key, p] : backgrounds_) SDL_DestroyTexture(p.texture);
  backgrounds_.clear();
  for (auto& [key, p] : texts_) SDL_DestroyTexture(p.texture);
  texts_.clear();
}

void Renderer::begin() {
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  nothing_drawn_ = true;
  for (auto& [key, p] : backgrounds_) p.used = false;
  for (auto& [key, p] : texts_) p.used = false;
}

void Renderer::finish(bool present) {
  // A background lives as long as its scene draws it; a text as long as it is drawn.
  for (auto* cache : {&backgrounds_, &texts_}) {
    std::erase_if(*cache, [](auto& entry) {
      if (entry.second.used) return false;
      SDL_DestroyTexture(entry.second.texture);
      return true;
    });
  }
  if (fonts_.size() > kMaxFonts) {
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
    fonts_.clear();
  }
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (present) SDL_RenderPresent(renderer_);
}

void Renderer::draw(const Canvas& canvas, const Rect& view, const Rect& area) {
  if (!(view.w > 0 && view.h > 0 && area.w > 0 && area.h > 0)) return;
  view_ = view;
  area_ = area;
  scale_x_ = area.w / view.w;
  scale_y_ = area.h / view.h;
  const SDL_Rect clip{static_cast<int>(std::lround(area.x)), static_cast<int>(std::lround(area.y)),
                      static_cast<int>(std::lround(area.w)), static_cast<int>(std::lround(area.h))};
  SDL_RenderSetClipRect(renderer_, &clip);
  let_go_of_what_is_not_in(canvas);
  for (const DrawCommand& command : canvas.commands()) {
    std::visit(
        [this](const auto& d) {
          using T = std::decay_t<decltype(d)>;
          if constexpr (std::is_same_v<T, SpriteDraw>) draw_sprite(d);
          if constexpr (std::is_same_v<T, TextDraw>) draw_text(d);
          if constexpr (std::is_same_v<T, RectDraw>) draw_rect(d);
          if constexpr (std::is_same_v<T, ImageDraw>) draw_image(d);
        },
        command);
  }
}

// A scene's first picture decodes its background. What it does not draw of the scene before,
// that background and the sprites' frames, is let go of first, so that the two scenes' pictures
// are never held at once.
void Renderer::let_go_of_what_is_not_in(const Canvas& canvas) {
  const auto& commands = canvas.commands();
  // Most pictures decode nothing new, and this is looked at in every one of them.
  const bool decodes = std::any_of(commands.begin(), commands.end(), [this](const DrawCommand& command) {
    const auto* d = std::get_if<ImageDraw>(&command);
    return d != nullptr && !backgrounds_.contains(d->file);
  });
  if (!decodes) return;
  std::set<std::string> backgrounds;
  std::set<std::pair<const Sprite*, int>> frames;
  for (const DrawCommand& command : commands) {
    if (const auto* d = std::get_if<ImageDraw>(&command)) backgrounds.insert(d->file);
    if (const auto* d = std::get_if<SpriteDraw>(&command)) frames.emplace(d->sprite, d->frame);
  }
  std::erase_if(backgrounds_, [&](auto& entry) {
    if (entry.second.used || backgrounds.contains(entry.first)) return false;
    SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(frames_, [&](auto& entry) {
    if (entry.second == nullptr || frames.contains(entry.first)) return false;  // a failed one stays failed
    SDL_DestroyTexture(entry.second);
    return true;
  });
}

Point Renderer::to_pixels(Point p) const {
  return {area_.x + (p.x - view_.x) * scale_x_, area_.y + (p.y - view_.y) * scale_y_};
}

SDL_Texture* Renderer::frame(const Sprite& sprite, int index) {
  const auto key = std::make_pair(&sprite, index);
  if (auto found = frames_.find(key); found != frames_.end()) return found->second;
  SDL_Texture* texture = nullptr;
  const auto file = assets_.frame_file(sprite, index);
  if (SDL_Surface* surface = IMG_Load(file.c_str())) {
    texture = make_texture(renderer_, surface);
    SDL_FreeSurface(surface);
  } else {
    std::cerr << file.string() << ": " << IMG_GetError() << '\n';
  }
  frames_[key] = texture;  // a frame that failed is not tried again each frame
  return texture;
}

void Renderer::draw_sprite(const SpriteDraw& d) {
  if (d.sprite == nullptr || d.opacity <= 0) return;
  SDL_Texture* texture = frame(*d.sprite, d.frame);
  if (texture == nullptr) return;
  const Sprite& s = *d.sprite;
  const Point at = to_pixels(d.at);
  const double sx = std::fabs(d.scale_x) * scale_x_;
  const double sy = std::fabs(d.scale_y) * scale_y_;
  // A negative scale mirrors the picture about its origin.
  const double ox = (d.scale_x >= 0 ? s.origin_x : s.width - s.origin_x) * sx;
  const double oy = (d.scale_y >= 0 ? s.origin_y : s.height - s.origin_y) * sy;
  const double w = s.width * sx;
  const double h = s.height * sy;
  if (!sensible(at.x) || !sensible(at.y) || !sensible(w) || !sensible(h) || !sensible(ox) || !sensible(oy) ||
      !std::isfinite(d.rotation)) {
    return;
  }
  const SDL_FRect dst{static_cast<float>(at.x - ox), static_cast<float>(at.y - oy), static_cast<float>(w),
                      static_cast<float>(h)};
  const SDL_FPoint centre{static_cast<float>(ox), static_cast<float>(oy)};
  int flip = SDL_FLIP_NONE;
  if (d.scale_x < 0) flip |= SDL_FLIP_HORIZONTAL;
  if (d.scale_y < 0) flip |= SDL_FLIP_VERTICAL;
  const SDL_Color tint = colour_of(d.tint);
  SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(texture, alpha_of(d.opacity));
  // Our angles turn anticlockwise on the screen; SDL's turn clockwise.
  SDL_RenderCopyExF(renderer_, texture, nullptr, &dst, -std::fmod(d.rotation, 360.0), &centre,
                    static_cast<SDL_RendererFlip>(flip));
  nothing_drawn_ = false;
}

TTF_Font* Renderer::font(const std::string& name, int pixels) {
  const auto key = std::make_pair(name, pixels);
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second;
  auto file = assets_.fonts().find(name);
  if (file == assets_.fonts().end()) {
    if (!told_missing_font_) std::cerr << "no font \"" << name << "\" in fonts.ini; drawing with another\n";
    told_missing_font_ = true;
    file = assets_.fonts().begin();
    if (file == assets_.fonts().end()) return nullptr;
  }
  TTF_Font* opened = TTF_OpenFont(file->second.file.c_str(), pixels);
  if (opened == nullptr) std::cerr << file->second.file.string() << ": " << TTF_GetError() << '\n';
  fonts_[key] = opened;
  return opened;
}

Renderer::Picture* Renderer::text(const TextDraw& d, int pixels) {
  std::string key = d.font + '\n' + std::to_string(pixels) + '\n' + d.text;
  if (auto found = texts_.find(key); found != texts_.end()) {
    found->second.used = true;
    return found->second.texture != nullptr ? &found->second : nullptr;
  }
  Picture picture;
  picture.used = true;
  if (TTF_Font* f = font(d.font, pixels)) {
    // Drawn white, tinted when drawn, so that a colour change needs no new texture.
    if (SDL_Surface* surface = TTF_RenderUTF8_Blended(f, d.text.c_str(), SDL_Color{255, 255, 255, 255})) {
      picture.texture = make_texture(renderer_, surface);
      picture.width = surface->w;
      picture.height = surface->h;
      SDL_FreeSurface(surface);
    }
  }
  auto& stored = texts_[std::move(key)] = picture;
  return stored.texture != nullptr ? &stored : nullptr;
}

void Renderer::draw_text(const TextDraw& d) {
  if (d.text.empty() || d.opacity <= 0) return;
  const auto size = assets_.fonts().find(d.font);
  const double units = size != assets_.fonts().end() ? size->second.size
                       : assets_.fonts().empty()     ? 0
                                                     : assets_.fonts().begin()->second.size;
  const double pixels = units * scale_y_;
  if (!(pixels >= 1) || pixels > kLargestText) return;
  const Point at = to_pixels(d.at);
  if (!sensible(at.x) || !sensible(at.y)) return;
  Picture* picture = text(d, static_cast<int>(std::lround(pixels)));
  if (picture == nullptr) return;
  auto shift = [](Align a, double extent) {
    return a == Align::kStart ? 0.0 : a == Align::kCentre ? extent / 2 : extent;
  };
  const SDL_FRect dst{static_cast<float>(at.x - shift(d.halign, picture->width)),
                      static_cast<float>(at.y - shift(d.valign, picture->height)), static_cast<float>(picture->width),
                      static_cast<float>(picture->height)};
  const SDL_Color c = colour_of(d.colour);
  SDL_SetTextureColorMod(picture->texture, c.r, c.g, c.b);
  SDL_SetTextureAlphaMod(picture->texture, alpha_of(d.opacity));
  SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
  nothing_drawn_ = false;
}

void Renderer::draw_rect(const RectDraw& d) {
  const Point a = to_pixels({d.rect.x, d.rect.y});
  const double w = d.rect.w * scale_x_;
  const double h = d.rect.h * scale_y_;
  if (!sensible(a.x) || !sensible(a.y) || !sensible(w) || !sensible(h)) return;
  const SDL_Color c = colour_of(d.colour);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, alpha_of(d.opacity));
  const SDL_FRect rect{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(w), static_cast<float>(h)};
  SDL_RenderFillRectF(renderer_, &rect);
  nothing_drawn_ = false;
}

// The picture with its background cut out, made a band of rows at a time, so that its whole
// RGBA copy is never held beside the texture.
SDL_Texture* Renderer::cut_out_texture(const SDL_Surface* rgb) {
  constexpr int kBandRows = 64;
  SDL_Texture* texture =
      blended(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, rgb->w, rgb->h));
  if (texture == nullptr) return nullptr;
  const int pitch = rgb->w * 4;
  std::vector<std::uint8_t> band(static_cast<std::size_t>(pitch) * kBandRows);
  for (int y = 0; y < rgb->h; y += kBandRows) {
    const int rows = std::min(kBandRows, rgb->h - y);
    cut_out_rows(rgb, y, y + rows, band.data(), pitch, premultiplied_blending_);
    const SDL_Rect area{0, y, rgb->w, rows};
    if (SDL_UpdateTexture(texture, &area, band.data(), pitch) != 0) {
      SDL_DestroyTexture(texture);
      return nullptr;
    }
  }
  return texture;
}

Renderer::Picture* Renderer::background(const std::string& file) {
  if (auto found = backgrounds_.find(file); found != backgrounds_.end()) {
    found->second.used = true;
    return found->second.texture != nullptr ? &found->second : nullptr;
  }
  Picture picture;
  picture.used = true;
  // Missing or broken, a background is simply not drawn; the game goes on.
  if (auto path = folders_.find(file)) {
    std::string bytes;
    auto why_not = read_background(*path, bytes);
    if (!why_not) why_not = refusal(bytes);
    SDL_RWops* source = why_not ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = source != nullptr ? IMG_LoadTyped_RW(source, 1, "JPG") : nullptr;
    if (loaded == nullptr) std::cerr << path->string() << ": not drawn: " << why_not.value_or(IMG_GetError()) << '\n';
    if (loaded != nullptr && loaded->format->format != SDL_PIXELFORMAT_RGB24) {
      SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
      SDL_FreeSurface(loaded);
      loaded = rgb;
    }
    if (loaded != nullptr) {
      picture.texture = cut_out_texture(loaded);
      picture.premultiplied = premultiplied_blending_;
      picture.width = loaded->w;
      picture.height = loaded->h;
      picture.density = declared_density(bytes);
      SDL_FreeSurface(loaded);
    }
  }
  auto& stored = backgrounds_[file] = picture;
  return stored.texture != nullptr ? &stored : nullptr;
}

void Renderer::draw_image(const ImageDraw& d) {
  Picture* picture = background(d.file);
  if (picture == nullptr) return;
  const Point a = to_pixels(d.at);
  const double w = picture->width / picture->density * scale_x_;
  const double h = picture->height / picture->density * scale_y_;
  if (!sensible(a.x) || !sensible(a.y)) return;
  const SDL_FRect dst{static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(w), static_cast<float>(h)};
  if (picture->premultiplied) {
    // Over the black clear, a premultiplied picture blended looks as it does copied, and
    // copying is much the cheaper when the renderer draws in software.
    SDL_SetTextureBlendMode(picture->texture, nothing_drawn_ ? SDL_BLENDMODE_NONE : kPremultipliedBlend);
  }
  SDL_RenderCopyF(renderer_, picture->texture, nullptr, &dst);
  nothing_drawn_ = false;
}

}  // namespace engine::sdl
