/*
 * Builds the store links and opens them from a button that ignores releases until its timer has
 * run out. Creation clears ready and starts that timer, the timer's end sets ready to 1, and a
 * release tests ready together with the state's store flags.
 */
#include "promo/more_apps.h"

#include "promo/build_settings.h"

namespace promo {

namespace {

constexpr int kReadyTimer = 5;
constexpr int kReadyAfter = 5;
constexpr double kAnimationSpeed = 0.025;  // a new frame every 40 frames
constexpr const char* kPublisherAccount = "Tamrivel";
constexpr const char* kMakerName = "quellborn";

}  // namespace

std::string android_store_link() { return std::string("market://search?q=pub:") + kPublisherAccount; }

std::string amazon_store_link() { return "amzn://apps/android?p=" + amazon_package() + "&showAll=1"; }

std::string ios_store_link() {
  return "itms-apps://" + ios_store_host() + "/us/developer/" + kMakerName + "/id" + ios_developer_id();
}

void Code_More_Apps::on_create() {
  set_sprite("Code_More_Apps");
  image_speed = kAnimationSpeed;
  ready = 0;
  timers[kReadyTimer].start(kReadyAfter);
}

void Code_More_Apps::on_timer(int index) {
  if (index == kReadyTimer) ready = 1;
}

void Code_More_Apps::on_release() {
  engine::Platform& platform = world().platform();
  // The three tests are independent, not a choice of one: with play and amazon both 1, a single
  // release opens two links.
  if (state().play == 1 && ready == 1) platform.open_link(android_store_link());
  if (state().amazon == 1 && ready == 1) platform.open_link(amazon_store_link());
  if (state().ios == 1 && ready == 1) platform.open_link(ios_store_link());
}

}  // namespace promo
