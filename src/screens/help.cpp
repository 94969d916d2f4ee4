/*
 * Both handlers lead from the help screen to the title.
 */
#include "screens/help.h"

#include "screens/scene_names.h"

namespace screens {

void Mouse_Clicked_Exit::on_press_anywhere() { world().goto_scene(kMainScreen); }

void Mouse_Clicked_Exit::on_back() {
  // With any other value, back does nothing here.
  if (state().win8phone == 1) world().goto_scene(kMainScreen);
}

}  // namespace screens
