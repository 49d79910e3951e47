#pragma once
// The tag editor's logic over a recording view, fixtures copied into a fresh folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/scripted_dialogs.h"
#include "tageditor/tageditor_logic.h"
#include "tests/support/temp_dir.h"

namespace tageditortest {

class FakeView : public pk::TTageditorView {
  public:
    std::function<void()> user;  // what the user does while the window is open
    std::vector<std::string> statuses;
    bool shown = false;
    bool waited = false;
    bool closed = false;
    std::optional<uint8_t> coverType;
    std::optional<uint8_t> preselected;
    std::string clipboard;

    void refresh() override {}
    void showStatus(const std::string& line) override { statuses.push_back(line); }
    void hideStatus() override {}
    void openWindow(bool wait) override {
        shown = true;
        closed = false;
        waited = wait;
        if (wait && user)
            user();
    }
    void closeWindow() override { closed = true; }
    std::optional<uint8_t> chooseCoverType(uint8_t preselect) override {
        preselected = preselect;
        return coverType;
    }
    void copyToClipboard(const std::string& text) override { clipboard = text; }
    bool showFileProperties(const std::string&) override { return false; }
};

class Editor : public ::testing::Test {
  protected:
    // The fixture copied into the temporary folder, under `name` when given.
    std::string copy(const std::string& fixture, std::string name = "") {
        const std::filesystem::path from = std::string(PK_TEST_DATA) + "/" + fixture;
        const std::string to = dir.file(name.empty() ? from.filename().string() : name);
        std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }
    // Opens the file manually; `user` runs while the window is open.
    bool edit(const std::string& file, std::function<void()> user, pk::RTagEditExt* ext = nullptr,
              const std::vector<std::string>* groups = nullptr) {
        view.user = [&, user] {
            state = logic.state();
            if (user)
                user();
            state = logic.state();
        };
        return logic.anzeigen(file, ext, groups);
    }
    // The state a fresh editor shows for the file.
    pk::RTageditorState reload(const std::string& file) {
        FakeView other;
        pk::TTageditorLogic fresh(other);
        pk::RTageditorState seen;
        other.user = [&] { seen = fresh.state(); };
        fresh.anzeigen(file, nullptr, nullptr);
        return seen;
    }

    pk::test::TempDir dir{"pktageditor"};
    pk::ScriptedDialogs dialogs;
    pk::ScopedDialogs scope{dialogs};
    FakeView view;
    pk::TTageditorLogic logic{view};
    pk::RTageditorState state;  // as the user last saw it
};

}  // namespace tageditortest
