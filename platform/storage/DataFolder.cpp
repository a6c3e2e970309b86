#include "platform/storage/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/core/Config.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

std::string& chosenFolder() {
    static std::string folder;
    return folder;
}

std::string withSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder;
}

std::string homeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* pw = ::getpwuid(::getuid()); pw != nullptr && pw->pw_dir != nullptr) {
        return pw->pw_dir;
    }
    return ".";
}

}  // namespace

void DataFolder::set(std::string_view folder) {
    chosenFolder() = std::string(folder);
}

std::string DataFolder::defaultPath() {
    std::string base;
    // The XDG rules say a relative XDG_DATA_HOME is to be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        base = xdg;
    } else {
        base = homeFolder() + "/.local/share";
    }
    return withSeparator(withSeparator(base) +
                         Config::get("app.identifier", "org.example.learninggame"));
}

std::string DataFolder::path() {
    std::string folder = chosenFolder().empty() ? defaultPath() : withSeparator(chosenFolder());
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::write("data folder " + folder + " cannot be created: " + ec.message());
    return folder;
}

}  // namespace engine
