// Placeholder: the software rasterizer is being written.
#include "platform/graphics.h"

// Holds the one global device that drawing code calls. InitGraph, SetBkColor and SetColor store
// their state in open, bkColor and colour; the calls for shapes, text, fill style and clearing
// take their arguments and leave the device as it was.
GraphicsDevice graph;

void GraphicsDevice::InitGraph() { open = true; }
void GraphicsDevice::SetGraphMode(std::int16_t) {}
void GraphicsDevice::SetBkColor(std::uint8_t c) { bkColor = c; }
void GraphicsDevice::ClearDevice() {}
void GraphicsDevice::SetColor(std::uint8_t c) { colour = c; }
void GraphicsDevice::SetFillStyle(std::uint8_t, std::uint8_t) {}
void GraphicsDevice::Line(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void GraphicsDevice::MoveTo(std::int16_t, std::int16_t) {}
void GraphicsDevice::LineRel(std::int16_t, std::int16_t) {}
void GraphicsDevice::Rectangle(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void GraphicsDevice::Bar(std::int16_t, std::int16_t, std::int16_t, std::int16_t) {}
void GraphicsDevice::Circle(std::int16_t, std::int16_t, std::uint16_t) {}
void GraphicsDevice::FillEllipse(std::int16_t, std::int16_t, std::uint16_t, std::uint16_t) {}
void GraphicsDevice::SetTextJustify(std::uint8_t, std::uint8_t) {}
void GraphicsDevice::OutTextXY(std::int16_t, std::int16_t, std::string_view) {}
void GraphicsDevice::CloseGraph() {}
void GraphicsDevice::RestoreCrtMode() {}
// The answer is a value-initialised DirtyRows each time, whatever was called before, and taking it
// changes nothing in the device.
DirtyRows GraphicsDevice::TakeDirtyRows() { return {}; }
