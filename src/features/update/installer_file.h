#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <expected>
#include <memory>
#include <optional>

// The folder installers are kept in. Another user who can write there could plant a link at an
// installer's name or swap the file between its check and its start, so the folder is used only
// when nobody else can: a real directory (not a link) of the user's own with mode 0700.
namespace InstallerFolder {

// Creates the folder (mode 0700) when it is missing. An existing folder is never loosened or
// tightened: one that is not private is refused with a reason, whatever it holds.
[[nodiscard]] std::expected<void, QString> prepare(const QString &dir);
[[nodiscard]] bool isPrivate(const QString &dir);
// A new, empty file at `path` (owner read/write only) for the download. Whatever had the name
// before, a file or a link, is removed first and never followed.
[[nodiscard]] std::expected<std::unique_ptr<QFile>, QString> createForWriting(const QString &path);
// Removes `path` only while it still names the file `file` has open: a later download may already
// have put a new file there.
void removeIfStillAt(QFile &file, const QString &path);

} // namespace InstallerFolder

// An installer opened for reading without following links. The digest is read through this very
// handle, and before the start the name is checked to still lead to this same, unchanged file, so
// the bytes started are the bytes verified.
class OpenedInstaller final {
public:
    ~OpenedInstaller();
    OpenedInstaller(const OpenedInstaller &) = delete;
    OpenedInstaller &operator=(const OpenedInstaller &) = delete;

    // Fails on a link, on anything but a regular file and on a file of another user.
    [[nodiscard]] static std::expected<std::shared_ptr<OpenedInstaller>, QString> open(const QString &path);

    qint64 size() const { return m_size; }
    const QString &path() const { return m_path; }
    // SHA-256 of the whole content, read from the start through the open handle. Safe on any thread.
    [[nodiscard]] std::optional<QByteArray> sha256() const;
    // The name still leads to this file (no link, no other file), and it is unchanged since it was
    // opened.
    [[nodiscard]] bool isStillAtItsPath() const;
    // Removes the name while it still leads to this file.
    void removeIfStillThere() const;
    // Lets the owner start it (the download was made readable and writable only).
    bool makeExecutable() const;

private:
    OpenedInstaller() = default;

    QString m_path;
    qint64 m_size = 0;
#ifdef Q_OS_WIN
    qint64 m_modifiedMs = 0;
#else
    int m_fd = -1;
    quint64 m_device = 0;
    quint64 m_inode = 0;
    qint64 m_modifiedNs = 0;
#endif
};
