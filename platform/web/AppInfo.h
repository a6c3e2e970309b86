#pragma once
// The application's identifier (store id, used in its store link) and its product name, both
// configuration values: "app.identifier" and "app.productName".
#include <string>

namespace engine {

class AppInfo {
  public:
    static std::string identifier();
    static std::string productName();
};

}  // namespace engine
