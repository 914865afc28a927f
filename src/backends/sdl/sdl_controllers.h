// The game controllers SDL finds, and what their events mean: which inputs
// (buttons, stick halves, triggers) went down or up, and which controller
// went away. What an input is bound to is the input router's to say.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct _SDL_GameController;
union SDL_Event;

// What one event of an open controller did.
struct ControllerNews {
  struct Change {
    int input = 0;
    bool down = false;
  };
  std::int32_t controller = 0;
  bool gone = false;  // unplugged: whatever it held is let go
  int count = 0;      // changes that came, in order
  std::array<Change, 2> changes{};
};

class SdlControllers {
 public:
  // mappingFile: SDL controller mappings ("" for none); deadZone: the share
  // of a stick's or trigger's travel that presses nothing.
  SdlControllers(std::string mappingFile, double deadZone);
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;

  void Open();
  // Closes every controller; returns the ones that were open.
  std::vector<std::int32_t> Close();
  // Nothing for an event of another kind, or of a controller not open.
  ControllerNews Take(const SDL_Event& event);

 private:
  void Add(int deviceIndex);

  std::string mappingFile;
  double deadZone;
  std::map<std::int32_t, _SDL_GameController*> controllers;  // by instance id
  bool open = false;
};
