/*
 * Asks Config on each call and keeps no copy here; each key comes with a default.
 */
#include "platform/web/AppInfo.h"

#include "platform/core/Config.h"

namespace engine {

std::string AppInfo::identifier() {
    return Config::get("app.identifier", "org.example.learninggame");
}

std::string AppInfo::productName() {
    return Config::get("app.productName", "Learning Game");
}

}  // namespace engine
