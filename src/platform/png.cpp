// Placeholder: the PNG writer is being written.
#include "platform/png.h"

bool WriteScreenshot(const std::string&, const Framebuffer&, std::uint8_t) { return false; }
bool ReadPng(const std::string&, RgbImage&) { return false; }
