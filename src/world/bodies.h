// The bodies of the playfield and the world tables that hold them. Plain
// records, created in place by Init and never freed; a re-created record
// keeps whatever its Init does not set.
#pragma once

#include <array>
#include <cstdint>

struct Body {
  double x = 0;
  double y = 0;
  double vx = 0;
  double vy = 0;
  std::uint8_t slot = 0;  // own index in its table

  void Init(std::uint8_t index, double x0, double y0, double vx0, double vy0);
  void Move();  // x += vx, then y += vy
};

struct Pearl : Body {
  std::uint8_t size = 0;
  std::uint8_t radius = 0;

  void Init(std::uint8_t index, std::uint8_t size0, double x0, double y0, double vx0, double vy0);
  void Draw(std::uint8_t colour) const;
  void Show() const;
  void Erase() const;
  void Update();  // one frame of a free pearl's motion
};

// The weapon can be switched on only at this charge.
inline constexpr std::int16_t fullWeaponCharge = 5000;

struct Diver : Body {
  std::int16_t oxygen = 0;
  std::int16_t energy = 0;
  std::int16_t lives = 0;    // never touched by Init
  std::uint8_t carried = 0;  // index into pearlTable, 0 = nothing
  std::int16_t weaponCharge = 0;
  bool weaponOn = false;

  void Init(std::int16_t x0, std::int16_t y0);
  void Draw(std::uint8_t colour) const;
  void Show() const;
  void Erase() const;
  void Update();     // the player's step for one frame
  void DropPearl();  // the carried pearl goes on with the diver's velocity
};

struct Obstacle : Body {
  std::int16_t radius = 0;

  void Init(std::int16_t x0, std::int16_t y0, std::int16_t radius0);
  void Draw() const;
};

struct Fish : Body {
  bool facingRight = false;
  bool visible = false;  // has the diver in sight
  std::uint8_t radius = 0;
  std::uint8_t colour = 0;

  void Init(std::uint8_t index, std::uint8_t radius0, double x0, double y0, double vx0, double vy0);
  void Draw(std::uint8_t drawColour) const;
  void Show();  // stores the colour it settles on
  void Erase() const;
  void Update();  // where the fish swims this frame
};

struct Boat : Body {
  void Draw(std::uint8_t colour) const;
  void Show() const;
  void Erase() const;
  void Bounce();  // turns at the screen's edges
};

inline constexpr int MaxPearls = 20;
inline constexpr int MaxFish = 30;
inline constexpr int MaxObstacles = 100;
// y of the surface in a game.
inline constexpr std::int16_t surfaceY = 100;

struct World {
  std::array<Pearl, MaxPearls + 1> pearlTable{};  // entry 0 stands for no pearl
  std::int16_t pearlCount = 0;
  std::array<Fish, MaxFish + 1> fishTable{};  // entries 1..fishCount
  std::int16_t fishCount = 0;
  std::array<Obstacle, MaxObstacles + 1> obstacleTable{};  // entries 1..obstacleCount
  std::int16_t obstacleCount = 0;
  Diver diver;
  Boat boat;
  std::int16_t waterline = surfaceY;  // 0 under the menu
};

// Global: the bodies of the game, or of the menu's background.
extern World world;

// Global: shared by the diver's Space and Alt actions: one action per press.
extern std::uint8_t keyLatch;

// Takes pearl i out: the last live pearl moves into its entry.
void RemovePearl(std::uint8_t i);

// Obstacles 1..count drawn where they land: x from left and y from top to
// the screen's edge, x, y and radius taken from the random sequence in turn.
void DealObstacles(int count, int left, int top);

// Fish first..last start at x swimming right, each taking its radius and then
// its y from the random sequence; they are not drawn.
void LetFishIn(int first, int last, double x);

// The fish pass of a frame or menu pass: each live fish erased, moved and
// shown before the next, so a fish sees those before it where they now are.
void SwimAllFish();
