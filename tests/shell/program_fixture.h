#pragma once

#include <gtest/gtest.h>

#include "tests/shell/program_support.h"

// Every in-process test starts from the program's state right after start-up.
class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ProgramStarted());
    ResetProgram();
  }
};
