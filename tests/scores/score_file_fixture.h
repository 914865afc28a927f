// A fresh program in its own empty working directory, with helpers for vexa.dat's bytes.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "machine/backend.h"
#include "support/child_process.h"
#include "support/fresh_program.h"
#include "support/host.h"
#include "support/scratch_directory.h"

using Bytes = std::vector<std::uint8_t>;

// What a save leaves in the directory: the table and the lock the saves take
// turns with.
inline const std::vector<std::string> savedFiles{"vexa.dat", "vexa.dat.lock"};

class ScoreFileTest : public testing::Test {
 protected:
  void SetUp() override { FreshProgram(); }

  static void WriteFile(const std::string& name, const Bytes& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
  }

  static Bytes ReadFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // The names in the directory, sorted: no temporary file may be left behind.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::directory_iterator(directory.Path())) {
      names.push_back(item.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The exit status the call ends the program with, or -1 when it returns.
  static int ExitStatusOf(const std::function<void()>& call) {
    try {
      call();
    } catch (const ProgramExit& exit) {
      return exit.status;
    }
    return -1;
  }

  // Runs call in a forked copy of the test, for faults that must not outlive
  // it: the exit status it ends with, its console text in console.
  static int ExitStatusInChild(const std::function<void()>& call, std::string& console) {
    const std::string file =
        (std::filesystem::temp_directory_path() / ("vexa-console-" + std::to_string(::getpid())))
            .string();
    const pid_t child = ForkRunning([&] {
      if (std::freopen(file.c_str(), "w", stdout) == nullptr) ::_exit(126);
      call();
    });
    const int status = WaitForChild(child);
    const Bytes text = ReadFile(file);
    console.assign(text.begin(), text.end());
    std::filesystem::remove(file);
    return status;
  }

  ScratchDirectory directory;
};

// One 13-byte record: length, ten name bytes, score low byte first.
inline Bytes Record(std::uint8_t length, const std::string& name, std::uint16_t score) {
  Bytes record(13, 0);
  record[0] = length;
  for (std::size_t i = 0; i < name.size() && i < 10; ++i) {
    record[1 + i] = static_cast<std::uint8_t>(name[i]);
  }
  record[11] = static_cast<std::uint8_t>(score & 0xFF);
  record[12] = static_cast<std::uint8_t>(score >> 8);
  return record;
}

// 30 records, record k from make(k).
inline Bytes FileOf(const std::function<Bytes(int)>& make) {
  Bytes bytes;
  for (int k = 0; k < 30; ++k) {
    const Bytes record = make(k);
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

inline Bytes DefaultFile() {
  return FileOf([](int) { return Record(4, "pruk", 0); });
}
