// The icon's files: a PNG of each size and the scalable SVG.
#pragma once

#include <string>

#include "tools/icongen/icon_picture.h"

// A side that is a multiple of the picture's repeats each pixel. A smaller
// side shows a part of the picture pixel for pixel, the figures that fit
// (the surface, the diver, its pearl, the fish), since averaging pixels
// would wash the one-pixel lines out. False for a side with neither.
bool WriteIconPng(const IconPicture& picture, int side, const std::string& path);

// One square per pixel, runs of a colour along a row as one rectangle.
bool WriteIconSvg(const IconPicture& picture, const std::string& path);
