#pragma once

#include <optional>
#include <string>

#include "engine/platform.h"
#include "state/game_object.h"

namespace promo {

struct EventRule;

// `Code_LoadAD`: starts the advertising provider, keeps asking it for an interstitial and a
// rewarded video until each has been reported loaded, and on iOS makes the provider's call that
// it needs a few frames after the app comes back. It receives every advertising event. One a
// run: it outlives the scene that places it.
class Code_LoadAD : public state::GameObject {
 public:
  explicit Code_LoadAD(state::GameState& state) : GameObject(state) { persistent = true; }
  [[nodiscard]] std::string type_name() const override { return "Code_LoadAD"; }

  void on_create() override;
  void on_step() override;
  void on_timer(int index) override;
  void on_ad_event(const engine::AdEvent& event) override;

  double PauseBugFixer = 0;  // 0: no resume call on this platform; 1: idle; 5 to 2: counting down
  double checker = 0;        // 1: the next frame starts the next wait of the load loop
  std::string Ad_Publisher_ID;
  double Ad_Mode = 0;
  double coins = 0;  // what rewarded videos and the offer wall have paid out; nothing spends it

 private:
  void count_down_to_resume();
  void run_callback(const EventRule& rule, std::optional<double> value);
};

// `Code_ShowAD`: asks the provider for its banner, once, when it is created.
class Code_ShowAD : public state::GameObject {
 public:
  explicit Code_ShowAD(state::GameState& state) : GameObject(state) { persistent = true; }
  [[nodiscard]] std::string type_name() const override { return "Code_ShowAD"; }
  void on_create() override;
};

}  // namespace promo
