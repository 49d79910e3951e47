#pragma once
// The message bus: the Linux stand-in for finding windows by class and sending them messages.
// A window that does not exist, or whose process died, answers 0 like a message to no window.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pk::winmsg {

inline constexpr uint32_t kWmCommand = 273;
inline constexpr uint32_t kWmUser = 1024;
inline constexpr uint32_t kWmCopyData = 74;

// Show states with their Windows numbers, carried as wparam.
enum class ShowState : int64_t { hide = 0, normal = 1, minimise = 6, restore = 9 };

struct Timeouts {
    std::chrono::milliseconds connect{1000};
    std::chrono::milliseconds reply{5000};
};

// A found window: its class and the id of the process instance that served it. A handle
// whose instance has gone answers 0 even when a new process serves the class again.
struct WindowHandle {
    std::string className;
    uint64_t instance = 0;

    bool valid() const { return instance != 0; }
    explicit operator bool() const { return valid(); }
};

// Finds the window without asking it, so a busy window is found too; its messages may then
// time out.
WindowHandle findWindow(std::string_view className);

// Synchronous message; the handler's result, or 0 when no window answered.
int64_t sendMessage(const WindowHandle& window, uint32_t msg, int64_t wparam, int64_t lparam,
                    const Timeouts& timeouts = {});
// Asynchronous message: true when the window accepted it for later handling.
bool postMessage(const WindowHandle& window, uint32_t msg, int64_t wparam, int64_t lparam,
                 const Timeouts& timeouts = {});
// Synchronous message with a data block (at most kMaxPayload bytes); `tag` tells its meaning.
int64_t sendCopyData(const WindowHandle& window, int64_t tag, std::string_view data,
                     const Timeouts& timeouts = {});
// The window's text (UTF-8), empty when no window answered.
std::string getWindowText(const WindowHandle& window, const Timeouts& timeouts = {});
// The same, with nothing when no window answered (an empty text is an answer).
std::optional<std::string> readWindowText(const WindowHandle& window,
                                          const Timeouts& timeouts = {});
// Changes the show state; true when the window was visible before, as the system reports it.
bool showWindow(const WindowHandle& window, ShowState state, const Timeouts& timeouts = {});

// By class name: the same, addressed to whichever window serves the class now.
int64_t sendMessage(std::string_view className, uint32_t msg, int64_t wparam, int64_t lparam,
                    const Timeouts& timeouts = {});
bool postMessage(std::string_view className, uint32_t msg, int64_t wparam, int64_t lparam,
                 const Timeouts& timeouts = {});
std::string getWindowText(std::string_view className, const Timeouts& timeouts = {});

}  // namespace pk::winmsg
