#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/names.h"
#include "engine/geometry.h"
#include "level/hint.h"
#include "state/levels.h"
#include "support/baked_game.h"

namespace testing_support {

// A player who sees only what the screen shows and acts only by touching it. Where an item
// stands is taken from the level's data file, as a player's eyes would find it in the picture.
class Player {
 public:
  explicit Player(BakedGame& game) : game_(game) {}

  BakedGame& game() { return game_; }
  engine::World& world() { return game_.world(); }
  [[nodiscard]] const std::string& scene() { return world().scene(); }

  // --- What the screen shows.

  [[nodiscard]] std::vector<engine::TextDraw> texts() {
    std::vector<engine::TextDraw> found;
    for (const auto& c : world().canvas().commands()) {
      if (const auto* t = std::get_if<engine::TextDraw>(&c)) found.push_back(*t);
    }
    return found;
  }
  [[nodiscard]] bool shows_text(const std::string& text) {
    const auto all = texts();
    return std::any_of(all.begin(), all.end(), [&](const engine::TextDraw& t) { return t.text == text; });
  }
  // The names in the find-list, left to right.
  [[nodiscard]] std::vector<engine::TextDraw> labels() {
    std::vector<engine::TextDraw> found;
    for (const auto& t : texts()) {
      if (t.font == "label" && t.opacity > 0 && t.at.y > kListTop) found.push_back(t);
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.at.x < b.at.x; });
    return found;
  }
  // The score as drawn: five digits in the score's font.
  [[nodiscard]] std::optional<int> score() {
    for (const auto& t : texts()) {
      if (t.font == "score" && t.text.size() == 5 &&
          std::all_of(t.text.begin(), t.text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::stoi(t.text);
      }
    }
    return std::nullopt;
  }
  // Where a point of the scene appears on the display, if it does.
  [[nodiscard]] std::optional<engine::Point> on_display(engine::Point scene) {
    const engine::Rect& v = world().view;
    const engine::Point p{(scene.x - v.x) * engine::kDisplayWidth / v.w,
                          (scene.y - v.y) * engine::kDisplayHeight / v.h};
    if (p.x < 0 || p.y < 0 || p.x > engine::kDisplayWidth || p.y > engine::kDisplayHeight) return std::nullopt;
    return p;
  }
  // Where an instance of the class stands; it is there to be seen.
  template <class T>
  engine::Point where() {
    const T* found = world().template first<T>();
    if (found == nullptr) throw std::runtime_error("nothing of that kind in " + scene());
    return {found->x, found->y};
  }
  [[nodiscard]] engine::Point where(const std::string& type) {
    const engine::Instance* found = world().first(type);
    if (found == nullptr) throw std::runtime_error("no " + type + " in " + scene());
    return {found->x, found->y};
  }

  // --- The level being played: its items, read from its data file.

  void read_level(int number) {
    items_.clear();
    names_.clear();
    const engine::IniSections data = game_.assets.read_ini("levels/Level_" + std::to_string(number) + ".ini");
    for (int item = 1; item <= 40; ++item) {
      const auto& section = data.at("item" + std::to_string(item));
      const std::string& name = section.at("name");
      ASSERT_EQ(names_.count(name), 0U) << "level " << number << " names two items " << name;
      names_[name] = item;
      items_[item] = {std::stod(section.at("x")), std::stod(section.at("y"))};
    }
    found_.clear();
    level_ = number;
  }
  [[nodiscard]] engine::Point item_at(int item) const { return items_.at(item); }
  [[nodiscard]] int item_named(const std::string& name) const { return names_.at(name); }
  // A place on the display where nothing is to be found: where a found item stood, or else a
  // spot of the picture that no item covers.
  [[nodiscard]] std::optional<engine::Point> empty_place() {
    for (int item : found_) {
      if (auto p = on_display(items_.at(item))) return p;
    }
    const state::Group group = state::Level::of_number(level_).group;
    for (double y = kSpotStep; y < engine::kDisplayHeight; y += kSpotStep) {
      for (double x = kSpotStep; x < engine::kDisplayWidth; x += kSpotStep) {
        const engine::Rect& v = world().view;
        const engine::Point scene{v.x + x * v.w / engine::kDisplayWidth, v.y + y * v.h / engine::kDisplayHeight};
        if (scene.y <= kPictureTop + kSpotStep || scene.y >= kListTop - kSpotStep) continue;
        bool covered = false;
        for (int item = 1; item <= 40 && !covered; ++item) {
          covered = world().any_covers(board::item_type(group, item), scene);
        }
        if (!covered) return engine::Point{x, y};
      }
    }
    return std::nullopt;
  }
  [[nodiscard]] int found() const { return static_cast<int>(found_.size()); }

  // --- Acting.

  void wait(int frames = 1) { game_.step(frames); }
  void tap_scene(engine::Point p) {
    const auto d = on_display(p);
    ASSERT_TRUE(d.has_value()) << "(" << p.x << ", " << p.y << ") is off the screen";
    game_.tap(d->x, d->y);
  }
  // Taps what stands there and waits until the scene has changed.
  void leave_by(engine::Point p, const std::string& to, int patience = 60) {
    tap_scene(p);
    for (int i = 0; i < patience && scene() != to; ++i) wait();
    ASSERT_EQ(scene(), to);
    wait();  // the new scene's first frame has been drawn
  }

  // Finds the item of a label now listed (the first one shown, or the one named), and checks
  // that the score rose by a find and the label left the list. Then waits `pace` frames in all.
  void find(int pace = kCalm, std::optional<std::string> named = std::nullopt) {
    std::string name;
    for (int tries = 0; tries < kListPatience && name.empty(); ++tries) {
      for (const auto& label : labels()) {
        if (named ? label.text == *named : on_display(item_at(item_named(label.text))).has_value()) {
          name = label.text;
          break;
        }
      }
      if (name.empty()) wait();
    }
    ASSERT_FALSE(name.empty()) << "nothing to find in the list of " << scene();
    const int item = item_named(name);
    const std::optional<int> before = score();
    ASSERT_TRUE(before.has_value());
    tap_scene(item_at(item));
    wait();
    EXPECT_EQ(score(), *before + kFindPoints) << "finding " << name;
    for (const auto& label : labels()) EXPECT_NE(label.text, name) << "still listed after its find";
    found_.push_back(item);
    peak_ = std::max(peak_, *score());
    wait(pace - 1);
  }
  // Zooms in about the first listed item, so that it stays in sight.
  void zoom_in() {
    const auto listed = labels();
    ASSERT_FALSE(listed.empty());
    const auto item = on_display(item_at(item_named(listed.front().text)));
    ASSERT_TRUE(item.has_value());
    pinch(true, *item);
  }
  // Finds up to `most` listed items that are in sight; gives how many.
  int find_in_sight(int most) {
    int finds = 0;
    for (; finds < most && !::testing::Test::HasFatalFailure(); ++finds) {
      bool in_sight = false;
      for (const auto& label : labels()) in_sight |= on_display(item_at(item_named(label.text))).has_value();
      if (!in_sight) break;
      find();
    }
    return finds;
  }
  void find_all(int count, int pace = kCalm) {
    for (int i = 0; i < count && !::testing::Test::HasFatalFailure(); ++i) find(pace);
  }
  // A press where nothing is listed, judged five frames later as a miss.
  void miss() {
    const std::optional<int> before = score();
    const auto place = empty_place();
    ASSERT_TRUE(place.has_value()) << "no empty place in sight";
    game_.tap(place->x, place->y);
    wait(kJudged);
    EXPECT_EQ(score(), std::max(0, *before - kMissPoints)) << "a miss costs 50 points, down to 0";
  }
  // Asks for a hint and, once the prompt shows, spends it on the first listed item, which then
  // flashes; it finds it.
  void hint_and_find() {
    tap_scene(where<level::Code_Hint>());
    const auto* prompt = world().first<level::Code_Pick_Object>();
    ASSERT_NE(prompt, nullptr);
    for (int i = 0; i < kPromptPatience && prompt->opacity == 0; ++i) wait();
    ASSERT_GT(prompt->opacity, 0) << "the pick prompt never shows";
    const auto listed = labels();
    ASSERT_FALSE(listed.empty());
    const std::string name = listed.front().text;
    tap_scene(listed.front().at);
    wait(2);
    bool flashed = false;
    for (const auto& c : world().canvas().commands()) {
      const auto* s = std::get_if<engine::SpriteDraw>(&c);
      if (s != nullptr && s->sprite != nullptr && s->scale_x > 1 && s->at.x == item_at(item_named(name)).x &&
          s->at.y == item_at(item_named(name)).y) {
        flashed = true;
      }
    }
    EXPECT_TRUE(flashed) << "the hinted " << name << " does not flash";
    // The flash makes it half as large again; it is found at its own place all the same.
    find(kCalm, name);
  }
  // Two fingers spread to twice their distance about a point of the display, which then shows
  // the picture at twice its size; or brought together to half of it, which shows it whole. The
  // first finger goes down where nothing is, and the second within the frames before that press
  // is judged, so the pinch costs nothing.
  void pinch(bool in, engine::Point about = {500, 320}) {
    const auto place = empty_place();
    ASSERT_TRUE(place.has_value()) << "no empty place in sight";
    const engine::Point mid{std::clamp(about.x, kFar + 10, engine::kDisplayWidth - kFar - 10), about.y};
    const double start = in ? kNear : kFar;
    const double end = in ? kFar : kNear;
    game_.down(place->x, place->y, 0);
    wait();
    game_.move(mid.x - start, mid.y, 0);
    game_.down(mid.x + start, mid.y, 1);
    wait();
    for (int step = 1; step <= kPinchFrames; ++step) {
      const double d = start + (end - start) * step / kPinchFrames;
      game_.move(mid.x - d, mid.y, 0);
      game_.move(mid.x + d, mid.y, 1);
      wait();
    }
    game_.up(1);
    game_.up(0);
    wait(kGuard);
  }

  [[nodiscard]] int peak() const { return peak_; }
  void new_level() { peak_ = 0; }

  static constexpr int kCalm = 6;  // frames between finds: each press is judged before the next
  static constexpr int kJudged = 6;
  static constexpr int kFindPoints = 250;
  static constexpr int kMissPoints = 50;
  static constexpr int kGuard = 16;  // a pinch keeps presses off for 15 frames from its start
  static constexpr int kPinchFrames = 8;
  static constexpr double kNear = 60;  // half the fingers' spread
  static constexpr double kFar = 120;
  static constexpr int kListPatience = 10;
  static constexpr int kPromptPatience = 60;
  static constexpr double kListTop = 533;
  static constexpr double kPictureTop = 100;
  static constexpr double kSpotStep = 20;

 private:
  BakedGame& game_;
  std::map<int, engine::Point> items_;
  std::map<std::string, int> names_;
  std::vector<int> found_;
  int peak_ = 0;
  int level_ = 1;
};

}  // namespace testing_support
