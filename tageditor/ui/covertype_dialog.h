#pragma once
// "Cover hinzufügen/ändern": the choice of one of the 21 picture types.
#include <QDialog>
#include <cstdint>
#include <optional>

class QComboBox;

namespace pk {

class TCoverTypeDialog : public QDialog {
    Q_OBJECT
  public:
    TCoverTypeDialog(uint8_t preselected, QWidget* parent = nullptr);
    uint8_t covertype() const;
    QComboBox* choice() const { return choice_; }

    // Runs the dialog; nothing when cancelled.
    static std::optional<uint8_t> ask(uint8_t preselected, QWidget* parent);

  private:
    QComboBox* choice_ = nullptr;
};

}  // namespace pk
