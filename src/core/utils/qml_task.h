#pragma once

#include <QCoroQmlTask>
#include <QCoroTask>
#include <QJSEngine>
#include <QPointer>
#include <QVariant>

#include <exception>
#include <type_traits>

// Thrown into a QML task's continuation when the engine that started it is gone: the QML task calls
// its `.then(function)` through that engine without checking it, so the function must not run.
class QmlEngineGone final : public std::exception {
public:
    const char *what() const noexcept override { return "the QML engine that asked for this result is gone"; }
};

namespace qml_task_detail {

template <typename T> QCoro::Task<QVariant> whileEngineLives(QPointer<QJSEngine> engine, QCoro::Task<T> task)
{
    const bool asked = !engine.isNull();
    QVariant value;
    if constexpr (std::is_void_v<T>)
        co_await std::move(task);
    else if constexpr (std::is_same_v<T, QVariant>)
        value = co_await std::move(task);
    else
        value = QVariant::fromValue(co_await std::move(task));
    if (asked && !engine)
        throw QmlEngineGone();
    co_return value;
}

} // namespace qml_task_detail

// The task handed to QML for a call on `exposed`. A request can end after the engine that asked for
// it was deleted (its client deleted at shutdown wakes it); the page's `.then` is skipped then.
template <typename T> QCoro::QmlTask qmlTask(const QObject *exposed, QCoro::Task<T> task)
{
    return QCoro::QmlTask(
        qml_task_detail::whileEngineLives<T>(QPointer<QJSEngine>(qjsEngine(exposed)), std::move(task)));
}
