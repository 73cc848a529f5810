#pragma once

#include <QByteArray>
#include <QQuickPaintedItem>
#include <QString>
#include <QVector>

// A QR code of `text` at error-correction level H, automatic version, black modules on white,
// scaled to the item with a quiet zone of one module. An empty text encodes a single space.
class QrCodeItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(QrCode)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(int modules READ modules NOTIFY textChanged)
public:
    explicit QrCodeItem(QQuickItem *parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString &text);
    int modules() const { return m_size; }
    void paint(QPainter *painter) override;

    // The module matrix (row-major, true = dark) of `text`; empty when it cannot be encoded.
    static QVector<bool> encode(const QString &text, int *size);

Q_SIGNALS:
    void textChanged();

private:
    QString m_text;
    QVector<bool> m_matrix;
    int m_size = 0;
};
