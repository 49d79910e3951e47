#pragma once
// The editor's lists as models over the logic's state: a list of texts (pictures, the frames
// of "Tag (weitere)") and the two-column group list.
#include <QAbstractListModel>
#include <QAbstractTableModel>
#include <string>
#include <vector>

#include "tageditor/tageditor_text.h"

namespace pk {

class TTextListModel : public QAbstractListModel {
  public:
    TTextListModel(const std::vector<std::string>& texts, QObject* parent = nullptr)
        : QAbstractListModel(parent), texts_(texts) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    // The texts changed: tells the views when they differ from what they show.
    void update();

  private:
    const std::vector<std::string>& texts_;
    std::vector<std::string> shown_;
};

class TGroupModel : public QAbstractTableModel {
  public:
    TGroupModel(const std::vector<RTagGroup>& groups, QObject* parent = nullptr)
        : QAbstractTableModel(parent), groups_(groups) {}
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    void update();

  private:
    const std::vector<RTagGroup>& groups_;
    std::vector<RTagGroup> shown_;
};

}  // namespace pk
