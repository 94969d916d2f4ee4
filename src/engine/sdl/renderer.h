#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "engine/canvas.h"
#include "engine/geometry.h"
#include "engine/sdl/folder_assets.h"
#include "engine/sdl/folders.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;  // NOLINT: as SDL_ttf declares it

namespace engine::sdl {

// Draws canvases on an SDL renderer, the window's or an offscreen one. Sprite frames are kept
// as textures once loaded, until a new scene's background comes; text is rendered at the
// output's real pixel size, so it stays sharp at any window size and zoom; a background is held
// only while its scene draws it.
class Renderer {
 public:
  Renderer(SDL_Renderer* renderer, const FolderAssets& assets, Folders folders);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  Renderer(Renderer&&) = delete;
  Renderer& operator=(Renderer&&) = delete;

  // One picture: begin, any number of canvases, finish.
  void begin();
  // Draws what the canvas holds, seen through the view, into an area of the output in pixels.
  void draw(const Canvas& canvas, const Rect& view, const Rect& area);
  // Drops what this picture did not use, and shows it if asked.
  void finish(bool present);

  // Forgets every texture: after a device reset they are gone, or the game asks for room.
  void flush();

 private:
  struct Picture {
    SDL_Texture* texture = nullptr;
    double width = 0;  // in pixels of the texture
    double height = 0;
    double density = 1;  // texture pixels a scene unit
    bool used = false;
    bool premultiplied = false;  // its colours are already multiplied by its alpha
  };

  SDL_Texture* frame(const Sprite& sprite, int frame);
  SDL_Texture* cut_out_texture(const SDL_Surface* rgb);
  Picture* background(const std::string& file);
  Picture* text(const TextDraw& draw, int pixels);
  TTF_Font* font(const std::string& name, int pixels);

  void let_go_of_what_is_not_in(const Canvas& canvas);
  void draw_sprite(const SpriteDraw& d);
  void draw_text(const TextDraw& d);
  void draw_rect(const RectDraw& d);
  void draw_image(const ImageDraw& d);
  [[nodiscard]] Point to_pixels(Point p) const;

  SDL_Renderer* renderer_;
  const FolderAssets& assets_;
  bool premultiplied_blending_ = false;  // whether the renderer can blend premultiplied colours
  bool nothing_drawn_ = true;            // in this picture so far, which shows the black clear
  Folders folders_;
  // The transform of the canvas being drawn: pixels = area + (scene - view) * scale.
  Rect view_;
  Rect area_;
  double scale_x_ = 1;
  double scale_y_ = 1;

  std::map<std::pair<const Sprite*, int>, SDL_Texture*> frames_;
  std::map<std::string, Picture> backgrounds_;  // a failed load is kept as an empty picture
  std::map<std::string, Picture> texts_;
  std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
  bool told_missing_font_ = false;
};

// Writes rows first to last (not included) of an RGB24 picture, a decoded JPEG, as RGBA32 rows
// `out_pitch` bytes apart. Every pixel of the colour of the picture's bottom-left pixel becomes
// see-through, and the pixels that border such a hole half see-through, so that its edge is
// smooth. Premultiplied, the colour of every pixel that is not solid is multiplied by its alpha.
void cut_out_rows(const SDL_Surface* rgb, int first, int last, std::uint8_t* out, int out_pitch,
                  bool premultiply = false);

// Reads the density a background declares in its JPEG comment, "forty-finds density=D".
// Gives 1 when it declares none.
[[nodiscard]] double declared_density(const std::string& jpeg_bytes);

}  // namespace engine::sdl
