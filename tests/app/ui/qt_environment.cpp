// One application object for all tests of this program, on the offscreen platform.
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/ui/pk_application.h"

namespace {

class QtEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static int argc = 1;
        static char name[] = "pk_app_ui_tests";
        static char* argv[] = {name, nullptr};
        app_ = new pk::TPkApplication(argc, argv);
    }
    void TearDown() override { delete app_; }

  private:
    pk::TPkApplication* app_ = nullptr;
};

[[maybe_unused]] auto* const gEnvironment = ::testing::AddGlobalTestEnvironment(new QtEnvironment);

}  // namespace
