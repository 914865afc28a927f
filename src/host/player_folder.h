// The folders the host gives the player's programs: where the game keeps
// the player's scores and config, and where the game itself is.
#pragma once

#include <string>

// The folder the host names through its own API for the programs' data of
// the player: %APPDATA% on Windows (the known folder RoamingAppData,
// wherever the player has moved it). Empty on a host whose places follow
// the XDG variables, and when the host cannot say.
std::string HostPlayerFolder();
// How the player knows that folder ("%APPDATA%"); empty on a host whose
// places follow the XDG variables.
const char* HostPlayerFolderName();
// The folder holding the running program's file; empty when unknown.
std::string ProgramFolder();
