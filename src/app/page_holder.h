#pragma once

#include <QJSEngine>
#include <QObject>

#include <memory>

// Hands a freshly made holder to the page that asked for it. The page is its parent, so the holder
// closes when the page goes; it is marked as ours so that QML's collector never takes it while the
// page still shows it. Without a page there is nothing to close it with, so the collector may.
template <typename T> T *ownedByPage(QObject *page, std::unique_ptr<T> holder)
{
    static_assert(std::is_base_of_v<QObject, T>, "a page holder is a QObject");
    if (!holder)
        return nullptr;
    holder->setParent(page);
    T *raw = holder.release();
    QJSEngine::setObjectOwnership(raw, page ? QJSEngine::CppOwnership : QJSEngine::JavaScriptOwnership);
    return raw;
}
