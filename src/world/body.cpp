// Placeholder: body motion is being written.
#include "world/bodies.h"

void Body::Init(std::uint8_t, double, double, double, double) {}
void Body::Move() {}
void Pearl::Init(std::uint8_t, std::uint8_t, double, double, double, double) {}
void Pearl::Draw(std::uint8_t) const {}
void Pearl::Show() const {}
void Pearl::Erase() const {}
void Pearl::Update() {}
void Diver::Init(std::int16_t, std::int16_t) {}
void Diver::Draw(std::uint8_t) const {}
void Diver::Show() const {}
void Diver::Erase() const {}
void Diver::Update() {}
void Obstacle::Init(std::int16_t, std::int16_t, std::int16_t) {}
void Obstacle::Draw() const {}
void Boat::Draw(std::uint8_t) const {}
void Boat::Show() const {}
void Boat::Erase() const {}
void Boat::Bounce() {}
