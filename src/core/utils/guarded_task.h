#pragma once

#include <QCoroTask>

// Runs `task` to its end; an error escaping it is logged under `what` and dropped, never thrown on.
// Started without co_await, it is the guard around work that runs detached.
QCoro::Task<> guardedTask(QCoro::Task<> task, const char *what);
