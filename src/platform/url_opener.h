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

    static UrlOpener &instance();
    static UrlOpener *create(QQmlEngine *, QJSEngine *);

    [[nodiscard]] static bool isOpenable(const QUrl &url);
    // Parses the text; opens it when it is an http(s) link. Returns whether it was handed over.
    Q_INVOKABLE bool open(const QString &text);

    // Tests: record instead of launching (an empty launcher restores the system's).
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }

private:
    UrlOpener() = default;
    Launcher m_launcher;
};
