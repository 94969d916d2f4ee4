#pragma once

#include <string>

// The maker's accounts, settings of the build (see CMakeLists.txt).
namespace promo {

[[nodiscard]] std::string ad_publisher_id();  // 32 lower-case hexadecimal digits
[[nodiscard]] std::string amazon_package();   // one of the maker's apps in the Amazon store
[[nodiscard]] std::string ios_store_host();
[[nodiscard]] std::string ios_developer_id();  // the maker's number in the iOS store

}  // namespace promo
