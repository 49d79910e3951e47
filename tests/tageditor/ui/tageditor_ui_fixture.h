#pragma once
// Driving the real tag editor window offscreen: controls found by their accessible names,
// user steps run while the editor's own event loop waits.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "media/tag_advanced_unit.h"
#include "platform/scripted_dialogs.h"
#include "tageditor/ui/tageditor.h"
#include "tests/support/accessible.h"
#include "tests/support/temp_dir.h"

namespace tageditorui {

// Runs the steps one after the other whenever the editor waits for the user: each step runs
// once the window is visible, the next after the window opened again (or at once when it stays
// open).
class UserScript : public QObject {
  public:
    UserScript(pk::TTageditor& editor, std::vector<std::function<void()>> steps)
        : editor_(editor), steps_(std::move(steps)) {
        connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start(10);
    }
    bool done() const { return next_ == steps_.size(); }

  private:
    void tick() {
        if (running_ || done() || !editor_.isVisible())
            return;
        running_ = true;
        steps_[next_++]();
        running_ = false;
    }

    pk::TTageditor& editor_;
    std::vector<std::function<void()>> steps_;
    size_t next_ = 0;
    bool running_ = false;
    QTimer timer_;
};

inline QWidget* page(pk::TTageditor& editor, const char* name) {
    return editor.findChild<QWidget*>(QString::fromLatin1(name));
}

// Key presses carrying each character (umlauts included, which QTest::keyClicks refuses).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_A, QString(c), Qt::NoModifier);
}

// The line edit of that accessible name on a page, typed into as a user does.
inline void typeInto(QWidget* scope, const QString& name, const QString& text) {
    QAccessibleInterface* node = pktest::findAccessible(scope, QAccessible::EditableText, name);
    ASSERT_NE(node, nullptr) << name.toStdString();
    auto* edit = qobject_cast<QLineEdit*>(node->object());
    ASSERT_NE(edit, nullptr) << name.toStdString();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    typeText(edit, text);
}

inline pk::RAdvancedTags richTags(const std::string& file) {
    pk::TAdvancedTag tag;
    EXPECT_TRUE(tag.loadfromfile(file, true)) << tag.Error();
    return tag.supportedtags();
}

inline std::string fixture(pk::test::TempDir& dir, const std::string& from,
                           const std::string& name) {
    const std::string to = dir.file(name);
    std::filesystem::copy_file(std::string(PK_TEST_DATA) + "/" + from, to,
                               std::filesystem::copy_options::overwrite_existing);
    return to;
}

}  // namespace tageditorui
