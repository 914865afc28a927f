// Placeholder: fish behaviour is being written.
#include "world/bodies.h"

void Fish::Init(std::uint8_t, std::uint8_t, double, double, double, double) {}
void Fish::Draw(std::uint8_t) const {}
void Fish::Show() {}
void Fish::Erase() const {}
void Fish::Update() {}
