/*
 * Gives each test a fresh temporary directory as XDG_RUNTIME_DIR, with "plattenkiste-wm" under it
 * as the bus directory. Each test's bus files are therefore apart from every other test's, and
 * TearDown removes the whole directory. eventually polls a condition every 10 ms for up to ten
 * seconds.
 */
#pragma once
// Every test gets a bus directory of its own through XDG_RUNTIME_DIR.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

class BusTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp replaces the X's in place, so the pattern must be a writable array.
        char pattern[] = "/tmp/pkbus-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        root_ = pattern;
        setenv("XDG_RUNTIME_DIR", root_.c_str(), 1);
    }
    void TearDown() override {
        unsetenv("XDG_RUNTIME_DIR");
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during TearDown.
        std::filesystem::remove_all(root_, ec);
    }
    std::string busDir() const { return root_ + "/plattenkiste-wm"; }

    // Polls `condition` for up to ten seconds.
    static bool eventually(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            if (condition()) {
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last check after the deadline, so a condition that came true during the final sleep
        // still counts.
        return condition();
    }

    std::string root_;
};
