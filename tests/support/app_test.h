#pragma once

#include <gtest/gtest.h>

#include "support/harness.h"

namespace support {

/// The fixture of every test that needs a running application.
class AppTest : public testing::Test, public Harness {
protected:
    // Quits while a derived fixture's members, which callbacks may use, are still there.
    void TearDown() override { Quit(); }
};

}  // namespace support
