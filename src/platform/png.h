// Screenshots: the framebuffer as a 640 x 480 RGB PNG in the palette's colours.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graphics.h"

// Returns false (with errno set by the C library) when the file cannot be written.
bool WriteScreenshot(const std::string& path, const Framebuffer& pixels, std::uint8_t bkColour);
