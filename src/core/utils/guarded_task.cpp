/*
 * Awaits the task in a try block and logs what it throws; `what` is kept as a bare pointer, so its
 * text must outlive the task.
 */
#include "core/utils/guarded_task.h"

#include "base/logging.h"

#include <exception>

QCoro::Task<> guardedTask(QCoro::Task<> task, const char *what)
{
    try {
        co_await std::move(task);
    } catch (const std::exception &e) {
        qCWarning(lcApp) << what << "failed:" << e.what();
    } catch (...) {
        qCWarning(lcApp) << what << "failed";
    }
}
