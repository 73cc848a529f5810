/*
 * Turns raw values such as seconds, byte rates, country codes and marker texts into short display
 * strings. The KitText functions hold the logic and keep no state beyond a constant label table;
 * the Kit methods forward to them and adapt the results for QML, turning an absent optional into
 * an empty string and a Rate into a map. Out-of-range input mostly falls back to zero, an empty
 * string or the text as given.
 */
#include "shared/kit.h"

#include <QFile>
#include <QHash>
#include <QUrl>

#include <cmath>

namespace KitText {

std::optional<QString> isoCodeFromFlagEmoji(const QString &emoji)
{
    if (emoji.isEmpty())
        return std::nullopt;
    // Each regional indicator is a surrogate pair in UTF-16, so a flag has four QChars but two
    // code points.
    const QList<uint> points = emoji.toUcs4();
    if (points.size() != 2)
        return std::nullopt;
    QString code;
    for (uint p : points) {
        if (p < 0x1F1E6 || p > 0x1F1FF)
            return std::nullopt;
        // The offset moves the indicator range onto A to Z: 0x1F1E6 is 127462, and 127462 - 127397
        // = 65, "A".
        code.append(QChar(char16_t(p - 127397)));
    }
    return code;
}

QString networkShortLabel(const QString &chain)
{
    static const QHash<QString, QString> labels{
        {QStringLiteral("tron"), QStringLiteral("TRC20")},     {QStringLiteral("eth"), QStringLiteral("ERC20")},
        {QStringLiteral("ethereum"), QStringLiteral("ERC20")}, {QStringLiteral("solana"), QStringLiteral("SOL")},
        {QStringLiteral("btc"), QStringLiteral("BTC")},        {QStringLiteral("bsc"), QStringLiteral("BEP20")},
        {QStringLiteral("polygon"), QStringLiteral("POL")},    {QStringLiteral("arbitrum"), QStringLiteral("ARB")},
    };
    const QString key = chain.toLower();
    const auto it = labels.constFind(key);
    return it != labels.constEnd() ? *it : chain.toUpper();
}

QString flagSource(const QString &isoCode)
{
    // Exactly two letters are required before the code goes into a path, so separators and dots
    // never reach it.
    if (isoCode.size() != 2 || !isoCode.at(0).isLetter() || !isoCode.at(1).isLetter())
        return {};
    const QString path = QStringLiteral(":/Orva/assets/flags/%1.svg").arg(isoCode.toLower());
    // QFile needs the ":/" form while QML needs a URL, so "qrc" is put in front only after the
    // file is found.
    return QFile::exists(path) ? QStringLiteral("qrc") + path : QString();
}

QString formatHM(qint64 seconds)
{
    // Leftover seconds are dropped, not rounded: 5400 gives "1h 30m" and 59 gives "0m".
    const qint64 s = std::max<qint64>(0, seconds);
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    if (h == 0)
        return QStringLiteral("%1m").arg(m);
    return QStringLiteral("%1h %2m").arg(h).arg(m);
}

QString formatElapsed(qint64 seconds)
{
    const qint64 s = std::max<qint64>(0, seconds);
    const qint64 h = s / 3600;
    const qint64 m = (s % 3600) / 60;
    const qint64 sec = s % 60;
    if (h == 0)
        return QStringLiteral("%1:%2").arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
    // Hours are not padded and do not wrap into days: 3725 gives "1:02:05" and 90000 gives
    // "25:00:00".
    return QStringLiteral("%1:%2:%3").arg(h).arg(m, 2, 10, QLatin1Char('0')).arg(sec, 2, 10, QLatin1Char('0'));
}

qint64 elapsedSeconds(const QDateTime &since, const QDateTime &now)
{
    if (!since.isValid())
        return 0;
    // Partial seconds are cut off, so 1999 ms counts as 1.
    const qint64 ms = since.msecsTo(now);
    return ms < 0 ? 0 : ms / 1000;
}

Rate formatRate(double x)
{
    // NaN and infinity would pass through the comparisons below or print as text, so they become 0
    // like negative rates.
    if (!std::isfinite(x) || x < 0)
        x = 0;
    // The unit is chosen before rounding: 1536 gives "1.5" KB/s, and 1048575 still gives "1024.0"
    // KB/s.
    if (x >= 1048576.0)
        return {QString::number(x / 1048576.0, 'f', 2), QStringLiteral("MB/s")};
    if (x >= 1024.0)
        return {QString::number(x / 1024.0, 'f', 1), QStringLiteral("KB/s")};
    return {QString::number(x, 'f', 0), QStringLiteral("B/s")};
}

QString ordinal(int n)
{
    const int lastTwo = n % 100;
    QString suffix = QStringLiteral("th");
    // 11, 12 and 13 keep "th" despite their last digit, also in 111; 21 goes on to the switch and
    // gets "st".
    if (lastTwo < 11 || lastTwo > 13) {
        switch (n % 10) {
        case 1:
            suffix = QStringLiteral("st");
            break;
        case 2:
            suffix = QStringLiteral("nd");
            break;
        case 3:
            suffix = QStringLiteral("rd");
            break;
        default:
            break;
        }
    }
    return QString::number(n) + suffix;
}

QString dayOfMonth(int n, const QLocale &locale)
{
    switch (locale.language()) {
    case QLocale::English:
        return ordinal(n);
    case QLocale::Chinese:
        return QString::number(n) + QChar(0x65E5); // 日
    default:
        return QString::number(n);
    }
}

QString joinDot(const QStringList &parts)
{
    QStringList kept;
    for (const QString &p : parts)
        if (!p.isEmpty())
            kept.append(p);
    return kept.join(QStringLiteral(" · "));
}

QString fill(const QString &text, const QStringList &values)
{
    QString out;
    out.reserve(text.size());
    // Includes the bounds check, so a "%" at the very end of the text is looked past without harm.
    const auto digit = [&text](qsizetype at) { return at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9'; };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'%' && digit(i + 1) && text.at(i + 1) != u'0') {
            qsizetype end = i + 2;
            if (digit(end))
                ++end;
            // Two digits are taken whenever present: with three values "%12" stays as written and
            // is not read as "%1" followed by "2".
            const int n = QStringView(text).mid(i + 1, end - i - 1).toInt();
            if (n <= values.size()) {
                out += values.at(n - 1);
                // The loop's ++i then lands just after the marker: for "%1/" at 0, end is 2, i
                // becomes 1 and the next character is "/".
                i = end - 1;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace KitText

QString Kit::isoCodeFromFlagEmoji(const QString &emoji)
{
    return KitText::isoCodeFromFlagEmoji(emoji).value_or(QString());
}

QString Kit::flagSource(const QString &isoCode)
{
    return KitText::flagSource(isoCode);
}

QString Kit::elapsedSince(const QDateTime &since)
{
    // Reads the clock at call time and notifies nobody, so QML has to call it again to see the
    // time advance.
    return KitText::formatElapsed(KitText::elapsedSeconds(since, QDateTime::currentDateTime()));
}

QVariantMap Kit::formatRate(double bytesPerSecond)
{
    const KitText::Rate r = KitText::formatRate(bytesPerSecond);
    return {{QStringLiteral("number"), r.number}, {QStringLiteral("unit"), r.unit}};
}

bool Kit::isWebImageUrl(const QString &url)
{
    const QUrl u(url.trimmed());
    const QString scheme = u.scheme().toLower();
    return u.isValid() && !u.host().isEmpty() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}
