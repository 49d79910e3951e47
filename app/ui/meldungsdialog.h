#pragma once
// The notice window ("Achtung"): one text, shown without holding up the program (the close
// sequence tells through it that the players are being ended).
#include <QDialog>
#include <QLabel>
#include <string_view>

namespace pk {

class TMeldungsdialog : public QDialog {
  public:
    explicit TMeldungsdialog(QWidget* parent = nullptr);

    // Shows the window with this text (lines joined by LF CR allowed), not modal.
    void showText(std::string_view text);
    QString text() const { return text_->text(); }

  private:
    QLabel* text_ = nullptr;
};

}  // namespace pk
