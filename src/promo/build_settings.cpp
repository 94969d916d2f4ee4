/*
 * Hands out settings fixed at compile time by macros, each call building its own string.
 */
#include "promo/build_settings.h"

namespace promo {

std::string ad_publisher_id() { return FORTY_FINDS_AD_PUBLISHER_ID; }
std::string amazon_package() { return FORTY_FINDS_AMAZON_PACKAGE; }
std::string ios_store_host() { return FORTY_FINDS_IOS_STORE_HOST; }
std::string ios_developer_id() { return FORTY_FINDS_IOS_DEVELOPER_ID; }

}  // namespace promo
