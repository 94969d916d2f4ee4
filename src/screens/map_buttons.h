#pragma once

#include <optional>
#include <string>

#include "screens/screen_button.h"

namespace screens {

// A button of the level map: lit while the pointer is over it, pressed-looking after a press,
// and it clicks and acts at once.
class Map_Button : public Screen_Button {
 public:
  Map_Button(state::GameState& state, std::string type);

  void on_press() override;
  void on_back() override;

 protected:
  // What the press does before the button shows it and clicks, and what after.
  virtual void before_click() {}
  virtual void act() = 0;
};

// Saves and goes back to the title. Opening the map starts every level choice with the
// countdown on.
class Code_Map_Exit : public Map_Button {
 public:
  explicit Code_Map_Exit(state::GameState& state) : Map_Button(state, "Code_Map_Exit") {}
  void on_create() override;

 protected:
  void before_click() override;
  void act() override;
};

// Which way an arrow moves the selection through the ten levels, wrapping at either end.
enum class Step { kDown, kUp };

// The arrows. Next lowers the level number, so it is the left arrow; previous is the right one.
class Map_Arrow : public Map_Button {
 public:
  Map_Arrow(state::GameState& state, Step step)
      : Map_Button(state, step == Step::kDown ? "Level_Map_Next_I" : "Level_Map_Previous_I"), step_(step) {}

 protected:
  void act() override;

 private:
  Step step_;
};

// Starts the selected level, with or without the four-minute countdown, if it is open; it
// shows only while it is.
class Play_Button : public Map_Button {
 public:
  Play_Button(state::GameState& state, bool with_countdown)
      : Map_Button(state, with_countdown ? "Play_with_Timer" : "Play_no_Timer"), with_countdown_(with_countdown) {}

  void on_step() override;

 protected:
  void before_click() override;
  void act() override;

 private:
  // The selected level if it may be played.
  [[nodiscard]] std::optional<int> playable() const;
  bool with_countdown_;
};

}  // namespace screens
