// Placeholder: the SDL window backend is being written.
#pragma once
