// The heading this program writes at the top of its recordings, and the
// one a recording must carry for this program's checker to vouch for it.
#pragma once

#include "recording/script/script_event.h"

// The version of the recording's lines: raised whenever a line's meaning
// changes, so that a checker of another version says so instead of
// misreading it.
inline constexpr const char* recordingFormat = "1";

RecordingHeading ThisProgramsHeading();
