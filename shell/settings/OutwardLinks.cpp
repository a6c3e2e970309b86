/*
 * Builds each outward address from configuration values at the moment it is asked for, keeping no
 * copy here.
 */
#include "shell/settings/OutwardLinks.h"

#include "platform/core/Config.h"
#include "platform/web/UrlEscape.h"

namespace shell {

// The identifier is escaped so that characters such as & or # cannot end the id parameter early.
std::string OutwardLinks::storePage(std::string_view bundleId) {
    return engine::Config::get("links.store", "https://store.example.org") +
           "/store/apps/details?id=" + engine::escapeUrlComponent(bundleId);
}

std::string OutwardLinks::developerPage() {
    // Only the developer name is escaped, since it may contain spaces, as the default does. The
    // "&hl=en" part stays outside the escaping so that its & still separates parameters.
    return engine::Config::get("links.store", "https://store.example.org") +
           "/store/apps/developer?id=" +
           engine::escapeUrlComponent(
               engine::Config::get("links.developerName", "Example Studio")) +
           "&hl=en";
}

std::string OutwardLinks::socialPage() {
    return engine::Config::get("links.social", "https://social.example.org/example-studio");
}

std::string OutwardLinks::privacyPage() {
    return engine::Config::get("links.privacy", "https://www.example.org/privacy");
}

std::string OutwardLinks::makerAppsPage() {
    return engine::Config::get("links.makerApps", "https://www.example.org/apps");
}

std::string OutwardLinks::supportMail() {
    return engine::Config::get("links.supportMail", "support@example.org");
}

}  // namespace shell
