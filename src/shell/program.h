// The program from start-up to shutdown, on whatever backend main chose.
#pragma once

// Returns the exit status.
int RunProgram();
