// Every global of the program back to where a fresh start finds it, so a
// watched recording can be run again from its beginning in the same window.
#pragma once

// The world, the settings, the random sequence, the tables, the keyboard
// (with no door), the console with its clock, and a closed graphics device.
void ResetProgramState();
