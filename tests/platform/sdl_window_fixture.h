// A fresh program with the window backend opened on SDL's dummy video driver.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "platform/sdl/sdl_backend.h"
#include "support/fresh_program.h"
#include "support/host.h"

class DummyWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FreshProgram();
    SetEnvironment("SDL_VIDEODRIVER", "dummy");
    OpenBackend();
  }

  void OpenBackend(WindowOptions options = {}) {
    backend.reset();  // one window at a time
    backend = std::make_unique<SdlBackend>(std::move(options));
    std::string failure;
    ASSERT_TRUE(backend->OpenScreen(failure)) << failure;
  }

  std::unique_ptr<SdlBackend> backend;
};
