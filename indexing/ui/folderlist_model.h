#pragma once
// The folder list of the index dialog as a list model over the lines the logic composed.
#include <QAbstractListModel>
#include <string>
#include <vector>

namespace pk {

class TFolderListModel : public QAbstractListModel {
    Q_OBJECT
  public:
    TFolderListModel(const std::vector<std::string>& lines, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The logic refilled its lines.
    void reload();

  private:
    const std::vector<std::string>& lines_;
};

}  // namespace pk
