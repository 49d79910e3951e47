#pragma once
// The cover browser's tiles and picture buttons. A tile (`TFlowObj`) shows its picture scaled to
// its size, or the placeholder with the album's name and number of titles; it is a button, so a
// click, a key and an accessibility press all open the album. A half button shows one half of a
// picture and acts for that half.
#include <QAbstractButton>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace pk {

class TFlowObj : public QAbstractButton {
    Q_OBJECT
  public:
    explicit TFlowObj(QWidget* parent);

    // SetGraphic: the picture, already scaled to the tile.
    void setGraphic(const QImage& picture);
    // The placeholder picture with the name at (10, 20) and the count line at (10, 50).
    void setPlaceholder(const QPixmap& picture, const QString& name, const QString& count);
    // The background picture of a back tile.
    void setBackground(const QPixmap& picture);
    // Hint and accessible name.
    void setHint(const QString& hint);
    bool showsPlaceholder() const { return picture_.isNull(); }

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    QImage picture_;
    QPixmap placeholder_;
    QString name_;
    QString count_;
};

class THalfButton : public QAbstractButton {
    Q_OBJECT
  public:
    THalfButton(const QPixmap& picture, bool rightHalf, QWidget* parent);
    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap picture_;
    bool rightHalf_;
};

}  // namespace pk
