/*
 * Adapts the result list's string grid to the list grid model: it reports blank rows, tells screen
 * readers which rows are marked, and applies the sub-column widths from the settings.
 */
#include "search/ui/resultgrid_model.h"

#include "search/resultgrid/resultgrid_unit.h"
#include "settings/konfig.h"

namespace pk {

TResultGridModel::TResultGridModel(TResultGrid& grid, QObject* parent)
    : TListGridModel(grid.grid(), -1, parent), result_(grid) {
    attach();
}

bool TResultGridModel::isblank(int row) const {
    // While the model is suspended every row counts as blank, and so does any row past the end.
    return suspended() || row >= rowCount() || result_.isblank(row);
}

QVariant TResultGridModel::rowData(const QModelIndex& index, int role, bool /*highlighted*/) const {
    // Only the text column of a marked row gives a description; every other role or cell gets an
    // empty value.
    if (role != Qt::AccessibleDescriptionRole || index.column() != kRgColText ||
        !result_.ismarked(index.row()))
        return {};
    return QStringLiteral("markiert");
}

void TResultGridModel::applySettings(const RKonfig& cfg) {
    TListGridModel::applySettings(cfg);
    setsubspaltenbreiten(result_.grid(), cfg.zinfbreiten, cfg.zinfauswahl);
}

}  // namespace pk
