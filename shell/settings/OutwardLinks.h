#pragma once
// The addresses the settings and credits screens open once the parent gate is passed. Every
// address and the mail recipient are configuration values (engine::Config), with neutral
// defaults:
//   "links.store"          the app store's address             https://store.example.org
//   "links.developerName"  the maker's developer name there    Example Studio
//   "links.social"         the maker's social-network page
//   https://social.example.org/example-studio "links.privacy"        the privacy-policy page
//   https://www.example.org/privacy "links.makerApps"      the maker's page listing its apps
//   https://www.example.org/apps "links.supportMail"    the feedback mail recipient
//   support@example.org
#include <string>
#include <string_view>

namespace shell {

class OutwardLinks {
  public:
    // "rateme": the store page of the application with this identifier.
    static std::string storePage(std::string_view bundleId);
    // "moregames": the store's developer page of the maker, in English.
    static std::string developerPage();
    // "likeus"
    static std::string socialPage();
    // "privacy"
    static std::string privacyPage();
    // "zqsite"
    static std::string makerAppsPage();
    static std::string supportMail();
};

}  // namespace shell
