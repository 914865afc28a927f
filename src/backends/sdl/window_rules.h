// The window's pure rules: how much the picture is enlarged and where F12
// screenshots go.
#pragma once

#include <functional>
#include <string>

// The largest whole factor by which 640 x 480 fits an area, at least 1.
int ScaleFactor(int width, int height);

// The first of vexa-0001.png, vexa-0002.png, ... that does not exist yet.
std::string FreeScreenshotName(const std::function<bool(const std::string&)>& exists);
