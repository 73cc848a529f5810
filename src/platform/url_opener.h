#pragma once

#include <QObject>
#include <QQmlEngine>
#include <QUrl>

#include <functional>

// Opens links in the default browser. Only http and https links are opened: a configured or
// server-sent text must never launch a local file or another program's scheme.
class UrlOpener : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_DISABLE_COPY_MOVE(UrlOpener)
public:
    using Launcher = std::function<bool(const QUrl &)>;

    // An empty launcher is the system's; tests record instead of launching.
    explicit UrlOpener(Launcher launcher) : m_launcher(std::move(launcher)) {}
    static UrlOpener *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static bool isOpenable(const QUrl &url);
    // Parses the text; opens it when it is an http(s) link. Returns whether it was handed over.
    Q_INVOKABLE bool open(const QString &text);

private:
    Launcher m_launcher;
};
