// Win32 error codes as the errno numbers the run-time error reports name.
#pragma once

// Sets errno from GetLastError() and returns it.
int ErrnoOfLastError();
