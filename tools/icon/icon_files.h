// The icon's files: a PNG of each size and the scalable SVG.
#pragma once

#include <string>

#include "tools/icon/icon_scene.h"

// A side that is a multiple of the square's repeats each pixel. A smaller
// side shows a part of it pixel for pixel, the figures that fit, since
// averaging pixels would wash the one-pixel lines out. False for a side
// with neither.
bool WriteIconPng(const IconPicture& picture, int side, const std::string& path);

// One square per pixel, runs of a colour along a row as one rectangle.
bool WriteIconSvg(const IconPicture& picture, const std::string& path);
