/*
 * Encodes text with libqrencode into a matrix of modules and paints the dark ones as squares. The
 * matrix is rebuilt when the text is set, not on each paint, and m_matrix and m_size change
 * together because paint() indexes one by the other.
 */
#include "features/wallet/widgets/qr_code_item.h"

#include <QPainter>

#include <qrencode.h>

QrCodeItem::QrCodeItem(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(false);
    m_matrix = encode(m_text, &m_size);
}

QVector<bool> QrCodeItem::encode(const QString &text, int *size)
{
    const QByteArray data = (text.isEmpty() ? QStringLiteral(" ") : text).toUtf8();
    QRcode *code =
        QRcode_encodeData(int(data.size()), reinterpret_cast<const unsigned char *>(data.constData()), 0, QR_ECLEVEL_H);
    *size = 0;
    if (!code)
        return {};
    QVector<bool> matrix(code->width * code->width);
    // Only the lowest bit of a libqrencode data byte gives the module's colour; the other bits are
    // flags.
    for (int i = 0; i < matrix.size(); ++i)
        matrix[i] = code->data[i] & 1;
    *size = code->width;
    QRcode_free(code);
    return matrix;
}

void QrCodeItem::setText(const QString &text)
{
    // After a failed encoding m_size is 0, so setting the same text again makes another attempt.
    if (text == m_text && m_size > 0)
        return;
    m_text = text;
    m_matrix = encode(m_text, &m_size);
    Q_EMIT textChanged();
    update();
}

void QrCodeItem::paint(QPainter *painter)
{
    const QRectF area = boundingRect();
    painter->fillRect(area, Qt::white);
    if (m_size <= 0)
        return;
    const int total = m_size + 2; // one module of quiet zone each side
    // A 230 by 300 item with 21 modules has 23 cells of 10 across, so the first module lands at x
    // 10, y 45.
    const qreal side = std::min(area.width(), area.height());
    const qreal cell = side / total;
    const qreal ox = area.x() + (area.width() - side) / 2 + cell;
    const qreal oy = area.y() + (area.height() - side) / 2 + cell;
    painter->setPen(Qt::NoPen);
    painter->setBrush(Qt::black);
    for (int y = 0; y < m_size; ++y) {
        for (int x = 0; x < m_size; ++x) {
            // The extra half unit overlaps the neighbouring module, so fractional cell sizes leave
            // no light seams.
            if (m_matrix[y * m_size + x])
                painter->drawRect(QRectF(ox + x * cell, oy + y * cell, cell + 0.5, cell + 0.5));
        }
    }
}
