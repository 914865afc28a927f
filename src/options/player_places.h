// The player's data folder and config file by the host's rules: the folder
// a host names through its own API (Windows' %APPDATA%), else the XDG base
// directories.
#pragma once

#include <string>

#include "host/player_folder.h"

// --user-data's folder: VEXA in the host's folder, else $XDG_DATA_HOME/vexa
// (else ~/.local/share/vexa); empty when no rule gives a place.
std::string PlayerDataFolder(const std::string& hostFolder = HostPlayerFolder());
// The config file read without --config: vexa.toml in VEXA in the host's
// folder, else $XDG_CONFIG_HOME/vexa/vexa.toml (else ~/.config/vexa/...);
// empty when no rule gives a place.
std::string PlayerConfigFile(const std::string& hostFolder = HostPlayerFolder());
// Where the window's place is kept: window in VEXA in the host's folder,
// else $XDG_STATE_HOME/vexa/window (else ~/.local/state/vexa/window); empty
// when no rule gives a place.
std::string PlayerWindowFile(const std::string& hostFolder = HostPlayerFolder());
// Where --user-data's F12 pictures go: VEXA in the XDG pictures folder;
// empty (the current directory, as without it) on a host with a folder of
// its own, or where no rule gives a place.
std::string PlayerScreenshotFolder(const std::string& hostFolder = HostPlayerFolder());

// How the help and the config's comment name both places, and why
// --user-data finds none.
std::string PlayerDataFolderName(const char* hostName = HostPlayerFolderName());
std::string PlayerConfigFileName(const char* hostName = HostPlayerFolderName());
std::string NoPlayerDataFolder(const char* hostName = HostPlayerFolderName());
