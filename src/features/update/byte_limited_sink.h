#pragma once

#include <QIODevice>
#include <QString>

// Writes through to `target` and refuses the write that would take it past `limit` bytes, so a
// download stops at the size it was promised instead of filling the disk.
class ByteLimitedSink final : public QIODevice {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(ByteLimitedSink)
public:
    ByteLimitedSink(QIODevice &target, qint64 limit, QString overLimitText, QObject *parent = nullptr)
        : QIODevice(parent), m_target(target), m_limit(limit), m_overLimitText(std::move(overLimitText))
    {
        open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    bool exceeded() const { return m_exceeded; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 size) override
    {
        if (size > m_limit - m_written) {
            m_exceeded = true;
            setErrorString(m_overLimitText);
            return -1;
        }
        const qint64 n = m_target.write(data, size);
        if (n != size) {
            setErrorString(m_target.errorString());
            return -1;
        }
        m_written += n;
        return n;
    }

private:
    QIODevice &m_target;
    qint64 m_limit;
    QString m_overLimitText;
    qint64 m_written = 0;
    bool m_exceeded = false;
};
