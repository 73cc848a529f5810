/*
 * Turns HTML into plain text by a fixed chain of regex replacements, with no real parser. Scripts
 * go first, then breaks, block ends and list items become line breaks and bullets, and the
 * remaining tags are dropped. Character references are decoded after that, and the blank space is
 * tidied last. The order matters, since each pass works on the text the one before it left.
 */
#include "core/utils/html_text.h"

#include <QHash>
#include <QRegularExpression>

namespace {

QString replaceAll(QString text, const QRegularExpression &re, const QString &with)
{
    return text.replace(re, with);
}

// Decodes in one pass and never rescans its own output, so "&amp;lt;" gives "&lt;" and not "<".
QString decodeReferences(const QString &text)
{
    static const QRegularExpression ref(QStringLiteral("&(#x?[0-9a-fA-F]+|[a-zA-Z]+);"));
    static const QHash<QString, QString> named{
        {QStringLiteral("amp"), QStringLiteral("&")},         {QStringLiteral("lt"), QStringLiteral("<")},
        {QStringLiteral("gt"), QStringLiteral(">")},          {QStringLiteral("quot"), QStringLiteral("\"")},
        {QStringLiteral("apos"), QStringLiteral("'")},        {QStringLiteral("nbsp"), QStringLiteral(" ")},
        {QStringLiteral("hellip"), QStringLiteral("\u2026")}, {QStringLiteral("mdash"), QStringLiteral("\u2014")},
        {QStringLiteral("ndash"), QStringLiteral("\u2013")},
    };
    QString out;
    out.reserve(text.size());
    qsizetype last = 0;
    auto it = ref.globalMatch(text);
    while (it.hasNext()) {
        const auto m = it.next();
        out += QStringView(text).mid(last, m.capturedStart() - last);
        last = m.capturedEnd();
        const QString body = m.captured(1);
        // Starts as the reference itself, so an unknown name or a bad number stays in the text as
        // written.
        QString replacement = m.captured(0);
        if (body.startsWith(QLatin1Char('#'))) {
            bool ok = false;
            uint cp = 0;
            if (body.startsWith(QLatin1String("#x")))
                cp = body.mid(2).toUInt(&ok, 16);
            else
                cp = body.mid(1).toUInt(&ok, 10); // "&#X41;" and "&#1f;" stay as they were
            // 0x10FFFF is the last Unicode code point; a number too large for uint already cleared
            // `ok`.
            if (ok && cp <= 0x10FFFF)
                replacement = QString::fromUcs4(reinterpret_cast<const char32_t *>(&cp), 1);
        } else if (const auto n = named.constFind(body.toLower()); n != named.cend()) {
            replacement = *n;
        }
        out += replacement;
    }
    out += QStringView(text).mid(last);
    return out;
}

} // namespace

QString htmlToPlainText(const QString &html)
{
    if (html.isEmpty())
        return {};
    using RE = QRegularExpression;
    // Removed with its content, because the tag pass alone would leave the script's code as text.
    // The lazy match keeps the text between two scripts.
    static const RE scripts(QStringLiteral("<(script|style)[^>]*>.*?</\\1>"),
                            RE::CaseInsensitiveOption | RE::DotMatchesEverythingOption);
    static const RE br(QStringLiteral("<br\\s*/?>"), RE::CaseInsensitiveOption);
    static const RE blockEnd(QStringLiteral("</(p|div|h[1-6]|tr|ul|ol|blockquote|table)\\s*>"),
                             RE::CaseInsensitiveOption);
    static const RE liOpen(QStringLiteral("<li[^>]*>"), RE::CaseInsensitiveOption);
    static const RE liClose(QStringLiteral("</li\\s*>"), RE::CaseInsensitiveOption);
    static const RE anyTag(QStringLiteral("<[^>]+>"), RE::CaseInsensitiveOption);
    static const RE spaceBeforeBreak(QStringLiteral("[ \\t]+\\n"));
    static const RE manyBreaks(QStringLiteral("\\n{3,}"));

    QString s = replaceAll(html, scripts, QString());
    s = replaceAll(s, br, QStringLiteral("\n"));
    s = replaceAll(s, blockEnd, QStringLiteral("\n\n"));
    s = replaceAll(s, liOpen, QStringLiteral("\n\u2022 "));
    s = replaceAll(s, liClose, QString());
    s = replaceAll(s, anyTag, QString());
    // After the tag pass, so an escaped "&lt;b&gt;" ends as the visible text "<b>" and is not
    // stripped as a tag.
    s = decodeReferences(s);
    // Before the collapse below: in "a\n \n\nb" the blank splits the run of breaks, and without it
    // the three breaks become two.
    s = replaceAll(s, spaceBeforeBreak, QStringLiteral("\n"));
    s = replaceAll(s, manyBreaks, QStringLiteral("\n\n"));
    return s.trimmed();
}
