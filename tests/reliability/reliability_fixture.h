#pragma once

#include <gtest/gtest.h>

#include "tests/reliability/crash_report.h"
#include "tests/shell/shell_environment.h"
#include "tests/support/temp_dir.h"

// Every reliability test: a crash ends the binary at once with the event it interrupted, the viewer
// is back to its state after start-up before and after, and the test's files live in a directory of
// its own.
class ReliabilityTest : public testing::Test {
 protected:
  void SetUp() override {
    FailFastOnCrash();
    ResetShell();
  }
  void TearDown() override { ResetShell(); }

  TempDir dir_;
};
