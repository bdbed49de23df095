// The XDG base folders: where the user's and the system's settings, data, state and cache
// live, from the environment with the XDG Base Directory defaults.
#pragma once

#include <string>
#include <vector>

namespace zarventa {

// The user's folders: the variable's value when it is an absolute path, else the default
// under $HOME. A relative value is ignored, as the XDG rules ask: it would name another
// folder in every working folder. Empty without a home folder (HOME unset or relative).
// The bytes are kept as they are, whatever their encoding; a trailing "/" goes.
std::string XdgConfigHome(); // XDG_CONFIG_HOME, ~/.config
std::string XdgDataHome();   // XDG_DATA_HOME, ~/.local/share
std::string XdgStateHome();  // XDG_STATE_HOME, ~/.local/state
std::string XdgCacheHome();  // XDG_CACHE_HOME, ~/.cache

// The system's folders, in their order: the absolute ones the variable names, or the
// default when it names none (unset, empty, or relative ones only).
std::vector<std::string> XdgConfigDirs(); // XDG_CONFIG_DIRS, /etc/xdg
std::vector<std::string> XdgDataDirs();   // XDG_DATA_DIRS, /usr/local/share:/usr/share

} // namespace zarventa
