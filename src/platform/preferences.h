#pragma once

#include <QObject>
#include <QSettings>
#include <QString>

#include <memory>
#include <optional>

// The key-value preferences store. Keys are spelled only in PrefKeys (preference_keys.h). Reads are
// typed: a stored value of the wrong type reads as absent, so the caller's default applies.
class Preferences final : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Preferences)
public:
    // The user's store (registry on Windows, an ini file in the config folder elsewhere).
    static std::shared_ptr<Preferences> openDefault();
    // A store in one ini file; tests use a temporary file.
    explicit Preferences(const QString &iniPath, QObject *parent = nullptr);

    bool contains(const QString &key) const;
    std::optional<bool> getBool(const QString &key) const;
    std::optional<qint64> getInt(const QString &key) const;
    std::optional<double> getDouble(const QString &key) const;
    std::optional<QString> getString(const QString &key) const;

    void setBool(const QString &key, bool value);
    void setInt(const QString &key, qint64 value);
    void setDouble(const QString &key, double value);
    void setString(const QString &key, const QString &value);
    void remove(const QString &key);
    // Writes pending changes to the store; false when the store could not be written.
    bool sync();

    // Whether the store was there when it was opened, readable or not (an empty or damaged file,
    // or a folder in its place, counts as there).
    bool existedAtOpen() const { return m_existedAtOpen; }
    // False when the store cannot be read or written (a file without read or write access, a
    // folder in its place, a folder that cannot be made), or since a save failed: what is set
    // lives only until the client ends.
    bool canSave() const { return m_canSave; }

Q_SIGNALS:
    // A save failed (once per store).
    void saveFailed();

private:
    explicit Preferences(std::unique_ptr<QSettings> settings);
    std::unique_ptr<QSettings> m_settings;
    bool m_existedAtOpen = false;
    bool m_canSave = true;
};
