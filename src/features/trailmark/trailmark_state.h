#pragma once

#include "core/network/models/trailmark_dto.h"

#include <QObject>
#include <QQmlEngine>

#include <algorithm>
#include <optional>

// One-shot outcome of an action, turned into a toast by the programme screen.
namespace TrailmarkFeedback {
Q_NAMESPACE
QML_ELEMENT
enum Value {
    CheckedIn,
    AlreadyCheckedIn,
    CycleCompleted,
    TaskClaimed,
    TaskAlreadyClaimed,
    Redeemed,
    InsufficientPoints,
    CheckinNotEligible,
    TaskConditionNotMet,
    OutOfStock,
    Error
};
Q_ENUM_NS(Value)

// The programme's refusal codes; any other code, or none, is a plain error.
[[nodiscard]] inline Value fromCode(std::optional<int> code)
{
    switch (code.value_or(0)) {
    case 7101:
        return AlreadyCheckedIn;
    case 7104:
        return TaskAlreadyClaimed;
    case 7107:
        return InsufficientPoints;
    case 7108:
        return OutOfStock;
    case 7113:
        return CheckinNotEligible;
    case 7114:
        return TaskConditionNotMet;
    default:
        return Error;
    }
}
} // namespace TrailmarkFeedback

struct TrailmarkState {
    bool loading = true;
    TrailmarkConfig config = TrailmarkConfig::empty();
    TrailmarkMe me;
    // `me` is a standing the service gave (this session); until then its zeros are no data.
    bool meLoaded = false;
    QList<TrailmarkLedgerEntry> ledger;
    bool ledgerLoading = false;
    bool submitting = false;
    bool ledgerError = false;
    std::optional<TrailmarkFeedback::Value> feedback;
    int feedbackNonce = 0;
    std::optional<QString> feedbackDetail; // lives only in the state that carries its feedback
    std::optional<QString> errorMessage;   // message of a failed programme load

    bool operator==(const TrailmarkState &) const = default;

    // A copy for the next publication: everything kept except the feedback detail, which only the
    // state carrying its own feedback event holds.
    TrailmarkState next() const
    {
        TrailmarkState s = *this;
        s.feedbackDetail.reset();
        return s;
    }

    double streakProgress() const
    {
        if (config.checkin.days < 1)
            return 0;
        return std::clamp(double(me.streakDays) / double(config.checkin.days), 0.0, 1.0);
    }
    bool taskClaimed(const TrailmarkTask &task) const { return me.taskClaimed(task); }
};
