/*
 * Fills a level scene with its hidden items and its starting find-list. Items are read from the
 * level's ini data, one section each, and a missing or malformed entry throws an AssetError that
 * begins with the file name. Reading and placing alternate, so when item 5 fails, items 1 to 4
 * have already been handed to the world.
 */
#include "board/board.h"

#include <charconv>
#include <cmath>
#include <string>

#include "board/find_list.h"
#include "board/find_slots.h"
#include "board/hidden_item.h"
#include "board/names.h"

namespace board {

namespace {

using Section = std::map<std::string, std::string>;

struct ItemEntry {
  std::string name;
  std::string sprite;
  double x = 0;
  double y = 0;
};

[[noreturn]] void fail(const std::string& file, const std::string& what) {
  throw engine::AssetError(file + ": " + what);
}

const std::string& text_of(const Section& section, const std::string& key, const std::string& file,
                           const std::string& where) {
  auto found = section.find(key);
  // An empty value counts as a missing key, so number_of has at least one character to parse.
  if (found == section.end() || found->second.empty()) fail(file, where + " has no " + key);
  return found->second;
}

double number_of(const Section& section, const std::string& key, const std::string& file, const std::string& where) {
  const std::string& text = text_of(section, key, file, where);
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Parsing stops at the first character that does not fit, so "12px" ends early and is refused.
  // The finite test is needed because from_chars also accepts "inf" and "nan".
  if (error != std::errc{} || stop != end || !std::isfinite(value)) fail(file, where + " has no number in " + key);
  return value;
}

ItemEntry read_item(const engine::IniSections& data, int item, const std::string& file) {
  const std::string where = "[item" + std::to_string(item) + "]";
  auto section = data.find("item" + std::to_string(item));
  if (section == data.end()) fail(file, "no section " + where);
  // Braces evaluate from left to right, so with several bad keys the first in this order is the
  // one reported.
  return {text_of(section->second, "name", file, where), text_of(section->second, "sprite", file, where),
          number_of(section->second, "x", file, where), number_of(section->second, "y", file, where)};
}

}  // namespace

void place_items(engine::World& world, state::GameState& state, state::Level at) {
  const std::string file = level_file(at);
  const engine::IniSections data = world.assets().read_ini(file);
  for (int item = 1; item <= state::kItems; ++item) {
    ItemEntry entry = read_item(data, item, file);
    // Must come before the next line, which moves the sprite name out of the entry.
    if (!world.assets().has_sprite(entry.sprite)) fail(file, "no sprite " + entry.sprite);
    world.place<Hidden_Item>(entry.x, entry.y, state, at.group, item, std::move(entry.name), std::move(entry.sprite));
  }
}

void place_initial_slots(engine::World& world, state::GameState& state, state::Level at) {
  for (int place = 1; place <= kPlaces; ++place) {
    // Places count from 1 and the array from 0: place 1 stands at x 128, place 4 at x 872.
    world.place<Initial_Slot>(kPlaceX[static_cast<std::size_t>(place - 1)], kPlaceY, state, at, place);
  }
}

}  // namespace board
