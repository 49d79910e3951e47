// One application object for all tests of this program, on the offscreen platform.
#include <QApplication>

#include "tests/qt_environment.h"

namespace {

[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new pktest::QtEnvironment<QApplication>);

}  // namespace
