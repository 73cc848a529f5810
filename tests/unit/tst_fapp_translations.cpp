/*
 * Reads the .ts files under src/l10n, groups them by area and language, and compares the
 * Vietnamese and Chinese file of each area with its English one. readTs turns one file into a set
 * of message keys and a list of problems; the test slot then subtracts the key sets in both
 * directions to find absent and extra messages. Findings are collected in one list and reported
 * together at the end, so a single run shows the gaps of all areas.
 */
#include <QDir>
#include <QFile>
#include <QMap>
#include <QSet>
#include <QTest>
#include <QXmlStreamReader>

// Every text of every area exists in all three languages: each area's _en, _vi and _zh_CN files
// hold the same sources, and no Vietnamese or Chinese text is missing or unfinished.
namespace {
struct TsFile {
    QSet<QString> sources; // context + "\x1f" + source (+ "\x1f" + comment)
    // One line for each finding. A file that cannot be opened gives a single entry here and leaves
    // sources empty.
    QStringList problems;
};

TsFile readTs(const QString &path)
{
    TsFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.problems << QStringLiteral("cannot open");
        return out;
    }
    QXmlStreamReader xml(&file);
    // context is set by the name element and outlives a message, since one context holds many
    // messages; source and comment belong to one message.
    QString context, source, comment;
    bool numerus = false, translated = false, unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // A message may have no comment element, so a value left from the previous message
                // would end up in this one's key.
                source.clear();
                comment.clear();
                numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
                translated = false;
                unfinished = false;
            } else if (name == QLatin1String("source"))
                source = xml.readElementText();
            else if (name == QLatin1String("comment"))
                comment = xml.readElementText();
            else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // An entry marked unfinished is reported even if it already has text.
                unfinished = type == QLatin1String("unfinished");
                // Retired entries need no translation, so they count as done. Their key is still
                // added to sources at the end of the message.
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    unfinished = false, translated = true;
                else if (numerus) {
                    // A plural message has one child element for each plural form, and all of them
                    // need text. Requiring forms > 0 rejects a translation element with no forms,
                    // for which all would stay true.
                    bool all = true;
                    int forms = 0;
                    while (xml.readNextStartElement()) {
                        ++forms;
                        // Once a form is blank, the short circuit leaves later forms unread and
                        // the loop may stop early. The result is already false then, and forms is
                        // only compared with 0.
                        all = all && !xml.readElementText().trimmed().isEmpty();
                    }
                    translated = all && forms > 0;
                } else {
                    translated = !xml.readElementText().trimmed().isEmpty();
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            // The key is built at the closing tag, when all parts have been read. The separator
            // keeps the parts apart: "ab" + "c" and "a" + "bc" give different keys.
            out.sources.insert(context + u'\x1f' + source + u'\x1f' + comment);
            if (unfinished || !translated)
                out.problems << QStringLiteral("%1: \"%2\"").arg(context, source.left(60));
        }
    }
    // A parse error also ends the loop above, so messages read before it are kept and the error is
    // added to them.
    if (xml.hasError())
        out.problems << QStringLiteral("XML error: ") + xml.errorString();
    return out;
}
} // namespace

class TstFappTranslations final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyAreaIsComplete()
    {
        const QDir dir(QStringLiteral(ORVA_SOURCE_DIR "/src/l10n"));
        const QStringList files = dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name);
        // With no files the loops below would find nothing to complain about and the test would
        // pass.
        QVERIFY(!files.isEmpty());
        QMap<QString, QMap<QString, QString>> areas; // area → language → path
        static const QStringList languages{QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_CN")};
        for (const QString &f : files) {
            // Drops ".ts". For home_zh_CN.ts the base is "home_zh_CN", the language "zh_CN", and
            // chopping 5 + 1 characters leaves the area "home".
            QString base = f.chopped(3);
            QString lang;
            for (const QString &l : languages)
                if (base.endsWith(u'_' + l))
                    lang = l;
            QVERIFY2(!lang.isEmpty(), qPrintable(f + QStringLiteral(" is not named <area>_<en|vi|zh_CN>.ts")));
            areas[base.chopped(lang.size() + 1)][lang] = dir.filePath(f);
        }
        QStringList failures;
        for (auto area = areas.cbegin(); area != areas.cend(); ++area) {
            for (const QString &l : languages)
                if (!area->contains(l))
                    failures << QStringLiteral("%1: no %2 file").arg(area.key(), l);
            // The absent English file is already in failures, and without it there is nothing to
            // compare with.
            if (!area->contains(QStringLiteral("en")))
                continue;
            // Only the key set of the English file is used below; its own problems list is not
            // reported.
            const TsFile en = readTs(area->value(QStringLiteral("en")));
            for (const QString &l : {QStringLiteral("vi"), QStringLiteral("zh_CN")}) {
                if (!area->contains(l))
                    continue;
                const TsFile ts = readTs(area->value(l));
                for (const QString &p : ts.problems)
                    failures << QStringLiteral("%1_%2 untranslated %3").arg(area.key(), l, p);
                // Section 1 of the key is the source text; context and comment are left out of the
                // message.
                for (const QString &s : en.sources - ts.sources)
                    failures << QStringLiteral("%1_%2 lacks %3").arg(area.key(), l, s.section(u'\x1f', 1, 1).left(60));
                for (const QString &s : ts.sources - en.sources)
                    failures << QStringLiteral("%1_%2 has extra %3").arg(area.key(), l, s.section(u'\x1f', 1, 1).left(60));
            }
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join(u'\n')));
    }
};

QTEST_MAIN(TstFappTranslations)
#include "tst_fapp_translations.moc"
