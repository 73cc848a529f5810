/*
 * Turns the computer name into short ASCII text and gives the same answer to each caller.
 * deviceName stores a future first and then fills it, so the first call does the lookup and later
 * ones read its result. sanitizeDeviceName does the cleaning, with a fold table that is built on
 * first use. One code point may fold to several characters, so the length limit is applied after
 * folding.
 */
#include "core/network/device_context.h"

#include "base/logging.h"
#include "platform/device_info.h"

#include <QCoroFuture>
#include <QHash>
#include <QPromise>
#include <QRegularExpression>

namespace {

// Code point → ASCII text, built once. Three passes; no code point appears in two of them.
const QHash<char32_t, QString> &foldTable()
{
    static const QHash<char32_t, QString> table = [] {
        QHash<char32_t, QString> t;
        const auto put = [&t](std::initializer_list<char32_t> cps, const QString &to) {
            for (char32_t cp : cps)
                t.insert(cp, to);
        };
        // Punctuation and spaces.
        put({0x2018, 0x2019, 0x201B, 0x2032, 0x2035, U'`'}, QStringLiteral("'"));
        put({0x201C, 0x201D, 0x201E, 0x201F, 0x2033, 0x301D, 0x301E}, QStringLiteral("\""));
        put({0x2012, 0x2013, 0x2014, 0x2015, 0x2212}, QStringLiteral("-"));
        put({0x00A0, 0x2007, 0x202F, 0x2009, 0x200A, 0x3000}, QStringLiteral(" "));
        put({0x2026}, QStringLiteral("..."));
        put({0x00AB}, QStringLiteral("<<"));
        put({0x00BB}, QStringLiteral(">>"));
        put({0x00B7, 0x2022}, QStringLiteral("."));
        put({0x00D7}, QStringLiteral("x"));

        // Letters with diacritics: the lower-case forms, and their single upper-case forms.
        static const std::pair<char, const char32_t *> letters[] = {
            {'a', U"àáâãäåāăąạảấầẩẫậắằẳẵặ"},
            {'c', U"çćĉċč"},
            {'d', U"ďđð"},
            {'e', U"èéêëēĕėęěẹẻẽếềểễệ"},
            {'g', U"ĝğġģ"},
            {'h', U"ĥħ"},
            {'i', U"ìíîïĩīĭįıịỉ"},
            {'j', U"ĵ"},
            {'k', U"ķ"},
            {'l', U"ĺļľŀł"},
            {'n', U"ñńņňŉ"},
            {'o', U"òóôõöøōŏőơọỏốồổỗộớờởỡợ"},
            {'r', U"ŕŗř"},
            {'s', U"śŝşš"},
            {'t', U"ţťŧ"},
            {'u', U"ùúûüũūŭůűųưụủứừửữự"},
            {'w', U"ŵ"},
            {'y', U"ýÿŷỳỵỷỹ"},
            {'z', U"źżž"},
        };
        for (const auto &[base, list] : letters) {
            const QString lower{QLatin1Char(base)};
            const QString upper = lower.toUpper();
            // Each list is a zero-terminated UTF-32 literal, so the loop ends at its terminator.
            for (const char32_t *p = list; *p; ++p) {
                t.insert(*p, lower);
                const QString up = QString::fromUcs4(p, 1).toUpper();
                const auto ucs = up.toUcs4();
                // A letter whose upper case is more than one code point, such as ŉ, gets only its
                // lower-case entry. The dotless ı adds an entry for plain I, which has no effect
                // because ASCII never reaches the table.
                if (ucs.size() == 1 && ucs.first() != *p)
                    t.insert(ucs.first(), upper);
            }
        }

        // Ligatures and letters without a base.
        t.insert(U'æ', QStringLiteral("ae"));
        t.insert(U'Æ', QStringLiteral("AE"));
        t.insert(U'œ', QStringLiteral("oe"));
        t.insert(U'Œ', QStringLiteral("OE"));
        t.insert(U'ß', QStringLiteral("ss"));
        t.insert(U'þ', QStringLiteral("th"));
        t.insert(U'Þ', QStringLiteral("TH"));
        return t;
    }();
    return table;
}

} // namespace

DeviceContext::DeviceContext(std::shared_ptr<DeviceInfo> deviceInfo) : m_deviceInfo(std::move(deviceInfo))
{
}

std::optional<QString> DeviceContext::sanitizeDeviceName(const std::optional<QString> &input)
{
    if (!input)
        return std::nullopt;
    const QString trimmed = input->trimmed();
    // These two placeholder texts count as no name. The match is exact apart from outer white
    // space, so "unknown device" in lower case would be kept as a name.
    if (trimmed == QLatin1String("Unknown device") || trimmed == QLatin1String("Unknown Model"))
        return std::nullopt;

    const auto &table = foldTable();
    QString out;
    out.reserve(input->size());
    // Walks code points instead of UTF-16 units, so an emoji arrives as one value, misses the
    // table and is dropped whole. A separate combining accent is dropped too, which leaves its
    // plain base letter.
    for (char32_t cp : input->toUcs4()) {
        if (cp < 32 || cp == 127)
            out += QLatin1Char(' ');
        else if (cp <= 127)
            out += QChar(char16_t(cp));
        else if (const auto it = table.constFind(cp); it != table.cend())
            out += *it;
    }
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    // Runs after folding because control characters and special spaces have become plain ones by
    // then: "José’s", a tab and "PC" give "Jose's PC".
    out = out.replace(spaces, QStringLiteral(" ")).trimmed();
    if (out.isEmpty())
        return std::nullopt;
    if (out.size() > kMaxLength) {
        // The cut can fall just after a space, so the text is trimmed again; if the 64th character
        // is a space, 63 remain.
        out = out.left(kMaxLength).trimmed();
        if (out.isEmpty())
            return std::nullopt;
    }
    return out;
}

QCoro::Task<std::optional<QString>> DeviceContext::deviceName()
{
    // A stored future means the lookup has begun. It is set before the name is asked for and never
    // cleared, so a failed lookup is not tried again.
    if (!m_lookup) {
        QPromise<std::optional<QString>> promise;
        m_lookup = promise.future();
        promise.start();
        std::optional<QString> name;
        try {
            if (m_deviceInfo)
                name = sanitizeDeviceName(m_deviceInfo->computerName());
        } catch (...) {
            qCWarning(lcNet) << "Computer name lookup failed; signing in without a device name";
            name.reset();
        }
        // Reached after success and failure alike, so the stored future ends with a value, an
        // empty one after an error.
        promise.addResult(name);
        promise.finish();
    }
    // This copy lives in the coroutine frame, so the wait below does not depend on the member.
    const QFuture<std::optional<QString>> lookup = *m_lookup;
    if (lookup.isFinished())
        co_return lookup.result();
    co_return co_await lookup;
}
