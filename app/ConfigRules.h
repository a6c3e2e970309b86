#pragma once
// The configuration values that must parse as something: years, a timeout, web addresses. The
// app checks them once at start-up, after the config file is read, so a value that does not
// parse is refused with a message instead of silently falling back to a default (or locking the
// parent gate).
#include <string>

namespace app {

// "" when every configured value that has a rule parses; otherwise one line naming the key,
// where its value comes from (the file's line or the environment variable) and what it takes.
std::string checkConfigValues();

}  // namespace app
