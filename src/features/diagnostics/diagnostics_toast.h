#pragma once

#include "shared/toast_center.h"

#include <QString>

#include <functional>

// How the diagnostics holders report to the user: a toast of a kind, a message, an optional second
// line and a duration in ms (0 = the toast's default).
using DiagnosticsToast =
    std::function<void(ToastCenter::Kind kind, const QString &message, const QString &description, int durationMs)>;
