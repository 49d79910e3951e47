#pragma once
// The picture viewer: one picture file, scaled to the window with its proportions kept. A
// file that is no picture it can read shows a text instead.
#include <QLabel>
#include <QPixmap>
#include <QWidget>
#include <string>

namespace pk {

class Tpicview : public QWidget {
  public:
    explicit Tpicview(QWidget* parent = nullptr);

    // Loads the file, titles the window with its name and shows it. False when the file
    // could not be shown as a picture (the window then says so).
    bool showPicture(const std::string& path);
    bool hasPicture() const { return !picture_.isNull(); }

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    void fitPicture();

    QLabel* view_ = nullptr;
    QPixmap picture_;
};

}  // namespace pk
