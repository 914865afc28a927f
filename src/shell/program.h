// The program from start-up to shutdown, on whatever backend main chose.
#pragma once

class Recorder;

// Returns the exit status. A recorder is told the table the session starts
// from as soon as it is loaded.
int RunProgram(Recorder* recorder = nullptr);
