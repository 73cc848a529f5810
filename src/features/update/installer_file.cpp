/*
 * Makes sure that the installer being started is the file that was verified. The InstallerFolder
 * functions insist on a directory closed to other users and create the download there as a new
 * file. OpenedInstaller then notes the size and modification time of the file it opens, on POSIX
 * its device and inode too, and compares them later with what the path leads to. On POSIX it holds
 * one descriptor from open() to the destructor, while on Windows it goes back to the path each
 * time. The order is prepare(), createForWriting(), open(), sha256(), then isStillAtItsPath()
 * right before the start.
 */
#include "features/update/installer_file.h"

#include "features/update/update_verifier.h"

#include <QDir>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <QDateTime>
#else
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

QString notPrivate(const QString &dir)
{
    return QStringLiteral("The download folder %1 is not private: it must be a folder of yours that only you "
                          "can use")
        .arg(QDir::toNativeSeparators(dir));
}

#ifndef Q_OS_WIN
QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Joins both parts into one number, so 2 s and 5 ns give 2000000005. Comparing seconds alone would
// miss a second write within the same second.
qint64 modifiedNs(const struct stat &st)
{
    return qint64(st.st_mtim.tv_sec) * 1000000000LL + qint64(st.st_mtim.tv_nsec);
}
#endif

} // namespace

namespace InstallerFolder {

bool isPrivate(const QString &dir)
{
    if (dir.isEmpty())
        return false;
#ifdef Q_OS_WIN
    // The folder lies in the user's own profile, which other users cannot write; links and
    // junctions are still refused so nothing leads out of it.
    const QFileInfo info(dir);
    return info.isDir() && !info.isSymLink() && !info.isJunction();
#else
    struct stat st {};
    // lstat() looks at the name itself. stat() would follow a link and accept it whenever its
    // target is a private directory.
    if (::lstat(QFile::encodeName(dir).constData(), &st) != 0)
        return false;
    // The match is exact and includes the setuid, setgid and sticky bits: 0700 passes, while 0750,
    // 0500 and 02700 fail.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 07777) == 0700;
#endif
}

std::expected<void, QString> prepare(const QString &dir)
{
    if (dir.isEmpty())
        return std::unexpected(QStringLiteral("No download folder"));
#ifdef Q_OS_WIN
    if (!QDir().mkpath(dir))
        return std::unexpected(
            QStringLiteral("Cannot create the download folder %1").arg(QDir::toNativeSeparators(dir)));
#else
    const QByteArray native = QFile::encodeName(dir);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        // Only a name that does not exist is created; other lstat() errors are reported. mkpath()
        // makes just the parents, with default permissions.
        if (errno != ENOENT || !QDir().mkpath(QFileInfo(dir).absolutePath()))
            return std::unexpected(QStringLiteral("Cannot create the download folder %1").arg(dir));
        // mkdir() gives the last directory mode 0700 from its first moment, so there is no time in
        // which others could enter it. EEXIST means someone else created the name in between, and
        // isPrivate() below judges what is there now.
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return std::unexpected(
                QStringLiteral("Cannot create the download folder %1: %2").arg(dir, systemError(errno)));
    }
#endif
    if (!isPrivate(dir))
        return std::unexpected(notPrivate(dir));
    return {};
}

std::expected<std::unique_ptr<QFile>, QString> createForWriting(const QString &path)
{
    auto file = std::make_unique<QFile>(path);
#ifdef Q_OS_WIN
    QFile::remove(path);
    // NewOnly makes the open fail if the name is taken, whether the removal failed or something
    // new appeared since.
    if (!file->open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return std::unexpected(file->errorString());
    file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
#else
    const QByteArray native = QFile::encodeName(path);
    // unlink() removes a link itself, never what it points at.
    if (::unlink(native.constData()) != 0 && errno != ENOENT)
        return std::unexpected(QStringLiteral("Cannot replace %1: %2").arg(path, systemError(errno)));
    // O_EXCL fails if the name has come back since the unlink(), so an existing file is never
    // written to. Mode 0600 applies at creation, and O_CLOEXEC keeps the descriptor out of
    // programs started later.
    const int fd = ::open(native.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return std::unexpected(QStringLiteral("Cannot create %1: %2").arg(path, systemError(errno)));
    // AutoCloseHandle hands the descriptor to the QFile, which then closes it. When open() fails
    // it has not taken it over, so it is closed by hand.
    if (!file->open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::unexpected(file->errorString());
    }
#endif
    return file;
}

void removeIfStillAt(QFile &file, const QString &path)
{
#ifdef Q_OS_WIN
    // An open handle would block the removal on Windows, so the file is closed first and cannot be
    // used afterwards.
    file.close();
    QFile::remove(path);
#else
    struct stat opened {};
    struct stat atPath {};
    // A closed QFile has the handle -1. Without an open file there is nothing to compare the name
    // with, so nothing is removed.
    if (file.handle() < 0 || ::fstat(file.handle(), &opened) != 0 ||
        ::lstat(QFile::encodeName(path).constData(), &atPath) != 0)
        return;
    // Inode numbers repeat across file systems, so only device and inode together identify a file.
    if (opened.st_dev == atPath.st_dev && opened.st_ino == atPath.st_ino)
        ::unlink(QFile::encodeName(path).constData());
#endif
}

} // namespace InstallerFolder

OpenedInstaller::~OpenedInstaller()
{
#ifndef Q_OS_WIN
    // m_fd is still -1 when opening failed. The error returns in open() that come after m_fd is
    // set rely on this destructor to close it.
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

std::expected<std::shared_ptr<OpenedInstaller>, QString> OpenedInstaller::open(const QString &path)
{
    std::shared_ptr<OpenedInstaller> self(new OpenedInstaller);
    self->m_path = path;
#ifdef Q_OS_WIN
    const QFileInfo info(path);
    if (!info.isFile() || info.isSymLink() || info.isJunction())
        return std::unexpected(QStringLiteral("%1 is not a regular file").arg(QDir::toNativeSeparators(path)));
    self->m_size = info.size();
    self->m_modifiedMs = info.lastModified().toMSecsSinceEpoch();
#else
    // O_NOFOLLOW refuses a link as the last part of the path. O_NONBLOCK keeps the call from
    // hanging when the name is a FIFO, since the type is known only after fstat().
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return std::unexpected(QStringLiteral("Cannot open %1: %2").arg(path, systemError(errno)));
    self->m_fd = fd;
    struct stat st {};
    // fstat() asks about the opened descriptor, so the tests and the noted values belong to this
    // file even if the name is changed meanwhile.
    if (::fstat(fd, &st) != 0)
        return std::unexpected(QStringLiteral("Cannot read %1: %2").arg(path, systemError(errno)));
    if (!S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return std::unexpected(QStringLiteral("%1 is not a regular file of yours").arg(path));
    self->m_size = qint64(st.st_size);
    self->m_device = quint64(st.st_dev);
    self->m_inode = quint64(st.st_ino);
    self->m_modifiedNs = modifiedNs(st);
#endif
    return self;
}

std::optional<QByteArray> OpenedInstaller::sha256() const
{
#ifdef Q_OS_WIN
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return Ed25519UpdateVerifier::sha256Of([&file](char *data, qint64 size) { return file.read(data, size); });
#else
    // pread() keeps no shared file position, so a second reader of the same handle cannot interfere.
    off_t offset = 0;
    const int fd = m_fd;
    // Passes on what pread() returns: a count, 0 at the end, negative on an error. The offset
    // moves by the bytes really read, so 4096 and then 100 put it at 4196; a call broken off by a
    // signal is repeated at the same offset.
    return Ed25519UpdateVerifier::sha256Of([fd, &offset](char *data, qint64 size) -> qint64 {
        for (;;) {
            const ssize_t n = ::pread(fd, data, size_t(size), offset);
            if (n < 0 && errno == EINTR)
                continue;
            if (n > 0)
                offset += n;
            return qint64(n);
        }
    });
#endif
}

bool OpenedInstaller::isStillAtItsPath() const
{
#ifdef Q_OS_WIN
    const QFileInfo info(m_path);
    return info.isFile() && !info.isSymLink() && !info.isJunction() && info.size() == m_size &&
           info.lastModified().toMSecsSinceEpoch() == m_modifiedMs;
#else
    struct stat atPath {};
    struct stat opened {};
    if (::lstat(QFile::encodeName(m_path).constData(), &atPath) != 0 || ::fstat(m_fd, &opened) != 0)
        return false;
    // The path supplies the identity and the descriptor the size and time. A file renamed over the
    // name shows as another inode, and a write into the same file as a new modification time.
    return S_ISREG(atPath.st_mode) && quint64(atPath.st_dev) == m_device && quint64(atPath.st_ino) == m_inode &&
           qint64(opened.st_size) == m_size && modifiedNs(opened) == m_modifiedNs;
#endif
}

void OpenedInstaller::removeIfStillThere() const
{
#ifdef Q_OS_WIN
    if (isStillAtItsPath())
        QFile::remove(m_path);
#else
    struct stat atPath {};
    const QByteArray native = QFile::encodeName(m_path);
    // Size and time are left out on purpose of the comparison: a file that was altered in place is
    // still this one and is removed too.
    if (::lstat(native.constData(), &atPath) == 0 && quint64(atPath.st_dev) == m_device &&
        quint64(atPath.st_ino) == m_inode)
        ::unlink(native.constData());
#endif
}

bool OpenedInstaller::makeExecutable() const
{
#ifdef Q_OS_WIN
    return true;
#else
    // Works on the descriptor, so it cannot hit another file under the same name. It leaves the
    // modification time alone, and isStillAtItsPath() still holds afterwards.
    return ::fchmod(m_fd, 0700) == 0;
#endif
}
