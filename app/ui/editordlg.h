#pragma once
// The plain text editor window: one text file, saved back in the form it was read in.
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <string>

#include "app/editor_text.h"

namespace pk {

class TEditorDlg : public QDialog {
  public:
    explicit TEditorDlg(QWidget* parent = nullptr);

    // Reads the file into the text area and shows the window. False, with a warning, when
    // the file cannot be read or is too large; the window then stays as it was.
    bool openFile(const std::string& path);
    // Writes the text to the file (atomically). False, with an error message, when that fails.
    bool save();

    const std::string& path() const { return path_; }
    QPlainTextEdit* textArea() const { return text_; }

  private:
    QLabel* file_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QPushButton* save_ = nullptr;
    std::string path_;
    REditorFileForm form_;
};

}  // namespace pk
