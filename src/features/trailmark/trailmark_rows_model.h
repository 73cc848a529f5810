#pragma once

#include "shared/variant_rows_model.h"

// A list of the programme's records for a view: one map per row, one role per key. The holder
// hands over the rows of each state; rows that stay leave the view alone, so a longer ledger is
// appended where the reader is.
class TrailmarkRowsModel final : public VariantRowsModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("rows of the programme holder")
    Q_DISABLE_COPY_MOVE(TrailmarkRowsModel)
public:
    explicit TrailmarkRowsModel(QByteArrayList roles, QObject *parent = nullptr)
        : VariantRowsModel(std::move(roles), parent)
    {
    }
};
