#pragma once

#include <string>

#include "state/game_object.h"

namespace promo {

// `Code_More_Apps`: a release on it opens the maker's page in every store that the run selected.
// It counts releases only from its fifth frame on, and shows no lit or pressed look: its picture
// turns slowly by itself.
class Code_More_Apps : public state::GameObject {
 public:
  using GameObject::GameObject;
  [[nodiscard]] std::string type_name() const override { return "Code_More_Apps"; }

  void on_create() override;
  void on_timer(int index) override;
  void on_release() override;

  double ready = 0;  // 1 from the fifth frame on
};

// The maker's page in each store.
[[nodiscard]] std::string android_store_link();
[[nodiscard]] std::string amazon_store_link();
[[nodiscard]] std::string ios_store_link();

}  // namespace promo
