#pragma once
// The trainer's settings files: where they are, which are read, and a key's value in them.
#include <string>

#include "ui/platform.h"

namespace view {

// The largest file read as settings; anything larger is no settings file of ours.
constexpr long kMaxSettingsFile = 1 << 20;

// The key from the first settings file that sets it: the user's file, then the system-wide ones.
ui::Setting readSetting(const std::string& key);

}  // namespace view
