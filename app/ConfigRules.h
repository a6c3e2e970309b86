#pragma once
// The configuration keys the game knows, and the values that must parse as something: the
// application identifier (the data folder's name), years, a timeout, web addresses, placement
// numbers. The app checks them once at start-up, after the config file is read, so a typo'd key
// or a value that does not parse is refused with a message instead of silently falling back to a
// default (or locking the parent gate, or moving the saves out of the data home).
#include <string>

namespace app {

// "" when the config file gives only known keys and every configured value (file, environment
// or set) parses as its key takes; otherwise one line naming the key, where its value comes from
// (the file's line or the environment variable) and what it takes. Numbers are taken in plain
// decimal only ("0x10", "+5" and "1e-300" are refused).
std::string checkConfigValues();

// Digits, then at most one '.' followed by digits: no sign, no exponent, no "0x", no spaces. The
// command line's numbers are read this way too.
bool isPlainDecimal(const std::string& v);

}  // namespace app
