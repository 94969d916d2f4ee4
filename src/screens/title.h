#pragma once

#include <string>

#include "screens/screen_button.h"

namespace screens {

// A title button that clicks and changes the scene a few frames after its press, so the
// player sees it lit and hears the click first.
class Delayed_Scene_Button : public Screen_Button {
 public:
  Delayed_Scene_Button(state::GameState& state, std::string type, std::string scene);

  void on_press() override;
  void on_timer(int index) override;

 private:
  std::string scene_;
};

// Leads to the level map.
class Code_Play_Button : public Delayed_Scene_Button {
 public:
  explicit Code_Play_Button(state::GameState& state);
};

// Leads to the help screen. The title is the first scene, so its back key has nowhere to go.
class Code_Help_Button : public Delayed_Scene_Button {
 public:
  explicit Code_Help_Button(state::GameState& state);
};

// Turns every sound of the game on or off; the choice is saved with the next save-all.
class Code_Sound_Button : public Screen_Button {
 public:
  explicit Code_Sound_Button(state::GameState& state);

  void on_create() override;
  void on_press() override;
  void on_leave() override;
  void on_timer(int index) override;

 private:
  void show_setting();
};

// Ends the game.
class Code_Exit_Button : public Screen_Button {
 public:
  explicit Code_Exit_Button(state::GameState& state);

  void on_press() override;
};

}  // namespace screens
