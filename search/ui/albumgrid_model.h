#pragma once
// The album explorer's list as a model over its string grid: album name and number of files;
// the hidden index row column stays out of the model.
#include <QAbstractTableModel>
#include <QFont>

namespace pk {

class TdynGrid;

class TAlbumGridModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    explicit TAlbumGridModel(TdynGrid& grid, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The grid was filled or emptied.
    void reload();
    void setListFont(const QFont& font);

  private:
    TdynGrid& grid_;
    QFont font_;
    int rows_ = 0;
};

}  // namespace pk
