// One application object for all tests of this program, on the offscreen platform.
#include "tests/qt_environment.h"
#include "app/ui/pk_application.h"

namespace {

[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new pktest::QtEnvironment<pk::TPkApplication>);

}  // namespace
