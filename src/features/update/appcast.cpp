/*
 * Reads an update feed into one AppcastItem and decides whether that release is above the running
 * one. parseAppcast walks the XML to the first item, readItem gathers its raw parts, and only then
 * are the values chosen, trimmed and checked. Anything required that is missing or malformed ends
 * in nullopt, so a returned item has a URL, a three-part version and a numeric build. isNewerThan
 * relies on the same version parser.
 */
#include "features/update/appcast.h"

#include <QStringList>
#include <QXmlStreamReader>

#include <array>

namespace {

bool isDigits(QStringView s)
{
    // Fifteen digits stay far below the qint64 limit, so toLongLong on a string that passed here
    // cannot overflow.
    if (s.isEmpty() || s.size() > 15)
        return false;
    for (QChar c : s) {
        // The range is compared directly because QChar::isDigit would also accept digits of other
        // scripts. Signs and spaces fail too.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

std::optional<QString> attribute(const QXmlStreamAttributes &attrs, QStringView name)
{
    // Compared by the name as written (prefix included): namespace processing is off.
    for (const QXmlStreamAttribute &a : attrs) {
        if (a.qualifiedName() == name)
            return a.value().toString();
    }
    return std::nullopt;
}

struct RawItem {
    std::optional<QXmlStreamAttributes> enclosure;
    std::optional<QString> childShortVersion;
    std::optional<QString> childVersion;
    std::optional<QString> description;
};

// Reads the text of the current element, child elements' text included; leaves the reader on its end.
QString elementText(QXmlStreamReader &xml)
{
    return xml.readElementText(QXmlStreamReader::IncludeChildElements);
}

// Reads the item the reader stands on (its start element) up to its end element.
bool readItem(QXmlStreamReader &xml, RawItem &item)
{
    // Counts the open elements below the item. Only direct children, met at depth 0, are read; a
    // description nested deeper is passed over.
    int depth = 0;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        if (token == QXmlStreamReader::EndElement) {
            if (depth == 0)
                return true;
            --depth;
            continue;
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        const QStringView name = xml.qualifiedName();
        if (depth == 0) {
            if (name == u"enclosure" && !item.enclosure) {
                // Reading attributes leaves the reader on the start tag, so control falls through
                // to ++depth and the enclosure's end tag brings it back down.
                item.enclosure = xml.attributes();
            } else if (name == u"sparkle:shortVersionString" && !item.childShortVersion) {
                item.childShortVersion = elementText(xml);
                // The end tag has already been consumed by elementText, so ++depth must be
                // skipped; otherwise the item's own end would be taken for a child's.
                continue;
            } else if (name == u"sparkle:version" && !item.childVersion) {
                item.childVersion = elementText(xml);
                continue;
            } else if (name == u"description" && !item.description) {
                item.description = elementText(xml);
                continue;
            }
        }
        ++depth;
    }
    // The input ended or broke before the item was closed.
    return false;
}

} // namespace

std::optional<std::array<qint64, 3>> parseReleaseVersion(const QString &version)
{
    const QStringList parts = version.split(QLatin1Char('.'));
    // Empty parts are kept by split, so "1..0" passes this count and is refused by isDigits
    // instead.
    if (parts.size() != 3)
        return std::nullopt;
    std::array<qint64, 3> out{};
    for (int i = 0; i < 3; ++i) {
        if (!isDigits(parts[i]))
            return std::nullopt;
        out[size_t(i)] = parts[i].toLongLong();
    }
    return out;
}

bool AppcastItem::isNewerThan(const QString &version, qint64 runningBuild) const
{
    const auto running = parseReleaseVersion(version);
    // An unreadable running version counts as older than any release, while an unreadable version
    // of this item, below, never counts as newer.
    if (!running)
        return true;
    const auto mine = parseReleaseVersion(shortVersion);
    if (!mine)
        return false;
    // The first differing part decides, compared as numbers: 1.10.0 is above 1.9.3 because 10 > 9.
    // The build matters only when all three are equal.
    for (size_t i = 0; i < 3; ++i) {
        if ((*mine)[i] != (*running)[i])
            return (*mine)[i] > (*running)[i];
    }
    return build > runningBuild;
}

QString skipKey(const QString &version, const QString &build)
{
    return build.isEmpty() ? version : version + QLatin1Char('+') + build;
}

std::optional<AppcastItem> parseAppcast(const QString &text)
{
    QXmlStreamReader xml(text);
    // Must be set before the first read; it keeps names such as "sparkle:version" whole for the
    // comparisons by qualified name.
    xml.setNamespaceProcessing(false);
    RawItem raw;
    bool found = false;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.qualifiedName() == u"item") {
            if (!readItem(xml, raw))
                return std::nullopt;
            found = true;
            break;
        }
    }
    if (!found)
        return std::nullopt;
    // Later items are never looked at, but the document as a whole must still be well-formed.
    while (!xml.atEnd())
        xml.readNext();
    // A parse error also makes atEnd() true, so the loops above stop on it and it has to be asked
    // for here.
    if (xml.hasError())
        return std::nullopt;

    if (!raw.enclosure)
        return std::nullopt;
    const QXmlStreamAttributes &enc = *raw.enclosure;
    const QString url = attribute(enc, u"url").value_or(QString());
    if (url.isEmpty())
        return std::nullopt;

    // The plain attribute goes first, then the prefixed one, then the child element; the build
    // follows the same order. An attribute that is present but empty still wins, and then fails
    // the number check below.
    std::optional<QString> shortVersion = attribute(enc, u"shortVersionString");
    if (!shortVersion)
        shortVersion = attribute(enc, u"sparkle:shortVersionString");
    if (!shortVersion)
        shortVersion = raw.childShortVersion;
    std::optional<QString> build = attribute(enc, u"version");
    if (!build)
        build = attribute(enc, u"sparkle:version");
    if (!build)
        build = raw.childVersion;
    if (!shortVersion || !build)
        return std::nullopt;

    AppcastItem item;
    item.shortVersion = shortVersion->trimmed();
    const QString buildText = build->trimmed();
    // Checked after trimming, so " 57 " is accepted as build 57, while "57b" rejects the whole
    // item.
    if (!parseReleaseVersion(item.shortVersion) || !isDigits(buildText))
        return std::nullopt;
    item.build = buildText.toLongLong();
    item.url = url;
    bool ok = false;
    const qint64 length = attribute(enc, u"length").value_or(QString()).trimmed().toLongLong(&ok);
    // A bad length does not reject the item: "abc", "-5" and a missing attribute all give 0.
    item.length = ok && length > 0 ? length : 0;
    // The first name present supplies the signature, so an edSignature is preferred to a
    // dsaSignature whatever their order in the tag. The value is kept untrimmed.
    for (QStringView name : {u"edSignature", u"sparkle:edSignature", u"dsaSignature", u"sparkle:dsaSignature"}) {
        if (auto sig = attribute(enc, name)) {
            item.signature = *sig;
            break;
        }
    }
    if (raw.description)
        item.description = raw.description->trimmed();
    return item;
}
