#pragma once
// One application object for all tests of a test program, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace pktest {

template <typename Application>
class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        app_ = std::make_unique<Application>(argc_, argv_);
    }
    void TearDown() override { app_.reset(); }

  private:
    int argc_ = 1;
    char name_[16] = "pk_qt_tests";
    char* argv_[2] = {name_, nullptr};
    std::unique_ptr<Application> app_;
};

}  // namespace pktest
