/*
 * Resolves the client's folders, either from Qt's standard locations or as fixed subfolders of one
 * root. Callers get the first kind from platformDefault() as an owned AppFolders and never see its
 * class; in the second, every getter goes through sub(), which makes the folder before returning
 * its path.
 */
#include "platform/app_folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace {

class StandardAppFolders final : public AppFolders {
public:
    QString temporary() const override { return QDir::tempPath(); }
    QString downloads() const override { return QStandardPaths::writableLocation(QStandardPaths::DownloadLocation); }
    QString applicationSupport() const override
    {
        const QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        // Qt only names this location and does not create it. mkpath also succeeds when the folder
        // already exists, so each call may repeat it.
        QDir().mkpath(dir);
        return dir;
    }
    QString documents() const override { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }
    QString executableDir() const override { return QCoreApplication::applicationDirPath(); }
};

} // namespace

std::unique_ptr<AppFolders> AppFolders::platformDefault()
{
    return std::make_unique<StandardAppFolders>();
}

QString FixedAppFolders::sub(const char *name) const
{
    const QString dir = QDir(m_root).filePath(QLatin1String(name));
    QDir().mkpath(dir);
    return dir;
}

QString FixedAppFolders::temporary() const
{
    return sub("tmp");
}
QString FixedAppFolders::downloads() const
{
    return sub("downloads");
}
QString FixedAppFolders::applicationSupport() const
{
    return sub("support");
}
QString FixedAppFolders::documents() const
{
    return sub("documents");
}
QString FixedAppFolders::executableDir() const
{
    return sub("bin");
}
