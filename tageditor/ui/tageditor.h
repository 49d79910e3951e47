/*
 * Declares the editor window, which is both a QWidget and the TTageditorView of its own
 * TTageditorLogic. logic_ is built with *this, so each state change in the logic comes back
 * through refresh and the other view calls. Widget pointers start null and are set by the build
 * methods. The refresh methods read logic_.state() and write into these widgets, and the models
 * are updated from there as well. loop_, closing_ and the marquee timer together control how a
 * blocking openWindow ends.
 */
#pragma once
// TTageditor, "Dateiinformationen / Tageditor": the window over TTageditorLogic. It builds the
// pages, shows what the logic holds and hands every user action to one call of the logic.
#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "tageditor/tageditor_logic.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTableView;

namespace pk {

class TTextListModel;
class TGroupModel;

// Used as the window's object name.
inline constexpr const char* kTageditorName = "TTageditor";

class TTageditor : public QWidget, public TTageditorView {
    Q_OBJECT
  public:
    explicit TTageditor(QWidget* parent = nullptr);
    ~TTageditor() override;

    // See TTageditorLogic::anzeigen.
    bool anzeigen(const std::string& fileName, RTagEditExt* ext,
                  const std::vector<std::string>* gruppenarray);
    // True while the logic runs an operation; anzeigen then refuses a new file.
    bool busy() const { return logic_.busy(); }
    TTageditorLogic& logic() { return logic_; }

    // The picture type dialog (replaced by tests that do not drive a nested dialog).
    std::function<std::optional<uint8_t>(uint8_t)> coverTypeChooser;

    // TTageditorView
    void refresh() override;
    void showStatus(const std::string& line) override;
    void hideStatus() override;
    void openWindow(bool wait) override;
    void closeWindow() override;
    std::optional<uint8_t> chooseCoverType(uint8_t preselected) override;
    void copyToClipboard(const std::string& text) override;
    bool showFileProperties(const std::string& fileName) override;

  protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildLayout();
    QWidget* buildTop();
    QWidget* buildRichPage();
    QWidget* buildMorePage();
    QWidget* buildCoverPage();
    QWidget* buildSimplePage();
    QWidget* buildSidePanel();
    QWidget* buildButtons();
    QWidget* buildStatusPanel();
    QWidget* buildTagButtons(TTagSide side);
    QWidget* richField(TRichField field, const QString& caption, const char* name);
    QWidget* simpleField(TSimpleField field, const QString& caption, const char* name);
    QPushButton* button(const QString& caption, const char* name, QWidget* parent,
                        const std::function<void()>& action);

    void refreshFields();
    void refreshPages();
    void refreshSide();
    void refreshCover();
    void rotateFileName();
    int selectedGroup() const;

    // Receives this window as its view.
    TTageditorLogic logic_{*this};
    // Set only while openWindow(true) runs its nested loop. QPointer becomes null when that loop
    // is destroyed.
    QPointer<QEventLoop> loop_;
    // Set by closeWindow and closeEvent and cleared by openWindow. It stops a nested loop from
    // starting after the window already closed, and stops closeEvent from aborting again.
    bool closing_ = false;
    // True only while refresh writes widgets.
    bool refreshing_ = false;

    QLineEdit* fileLine_ = nullptr;
    // The full file name. fileLine_ may show a rotated copy of it.
    QString fileText_;
    QTimer marquee_;
    // How many characters of name plus gap the marquee has rotated so far.
    int marqueeOffset_ = 0;
    QLabel* position_ = nullptr;
    QTabWidget* pages_ = nullptr;
    QWidget* richPage_ = nullptr;
    QWidget* morePage_ = nullptr;
    QWidget* coverPage_ = nullptr;
    QWidget* simplePage_ = nullptr;
    // Indexed by TRichField. Each entry is a QLineEdit, a QPlainTextEdit or a QComboBox, the kinds
    // setField handles.
    std::array<QWidget*, rf_count> richFields_{};
    std::array<QWidget*, sf_count> simpleFields_{};
    QSpinBox* synchpos_ = nullptr;
    QLabel* richKind_ = nullptr;
    QLabel* simpleKind_ = nullptr;
    QListView* moreList_ = nullptr;
    QListView* coverList_ = nullptr;
    QLabel* coverImage_ = nullptr;
    QPushButton* coverExport_ = nullptr;
    // One label per TStreamLine, in label order.
    std::array<QLabel*, sl_count> stream_{};
    QLabel* factType_ = nullptr;
    QLabel* factSize_ = nullptr;
    QLabel* factTime_ = nullptr;
    QWidget* ratingArea_ = nullptr;
    QCheckBox* ratingOn_ = nullptr;
    QSlider* rating_ = nullptr;
    QComboBox* groupChoice_ = nullptr;
    QTableView* groupList_ = nullptr;
    QCheckBox* unicode_ = nullptr;
    QPushButton* prev_ = nullptr;
    QPushButton* next_ = nullptr;
    QFrame* statusPanel_ = nullptr;
    QLabel* statusLine_ = nullptr;
    std::unique_ptr<TTextListModel> moreModel_;
    std::unique_ptr<TTextListModel> coverModel_;
    std::unique_ptr<TGroupModel> groupModel_;
    // The group choices last put into groupChoice_, so the combo box is rebuilt only when they
    // change.
    std::vector<std::string> groupChoicesShown_;
};

}  // namespace pk
