// One application object for the window tests, on the offscreen platform.
#include "tests/qt_environment.h"

#include <QApplication>

namespace {

[[maybe_unused]] auto* const gEnvironment =
    ::testing::AddGlobalTestEnvironment(new pktest::QtEnvironment<QApplication>);

}  // namespace
