/*
 * Runs lupdate into a temporary .ts file, reads that file and the stored ones with the same
 * parser, and compares the resulting sets of keys. A key joins context, source and comment, so a
 * translation counts only when all three agree. Faults in the stored files and missing texts are
 * gathered over all languages and reported in one failure, so a single run shows the whole list.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

// Every text of the code exists in all three languages. Qt's lupdate reads the sources into a
// temporary file (the texts the code uses today); each text must be translated, and not unfinished,
// in at least one .ts file of every language in src/l10n (app_<lang>.ts, plus any <area>_<lang>.ts
// not merged yet).
namespace {
struct TsFile {
    QSet<QString> sources;    // context + "\x1f" + source + "\x1f" + comment
    QSet<QString> translated; // those of `sources` with a finished translation
    QStringList problems;
};

// Walks the file as a stream and decides on each message at its end tag, from what its child
// elements left in the local variables.
TsFile readTs(const QString &path)
{
    TsFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        out.problems << QStringLiteral("cannot open");
        return out;
    }
    QXmlStreamReader xml(&file);
    QString context, source, comment;
    bool numerus = false, translated = false, unfinished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("name"))
                context = xml.readElementText();
            else if (name == QLatin1String("message")) {
                // Reset for each message, or one without a comment element would take over the
                // previous comment and get a wrong key. The context is kept, because one name
                // element serves all messages of its context.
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
                unfinished = type == QLatin1String("unfinished");
                if (type == QLatin1String("vanished") || type == QLatin1String("obsolete"))
                    unfinished = false, translated = true;
                else if (numerus) {
                    // A plural text is finished only if each of its forms has text. The count is
                    // needed because the flag starts as true, so a translation without any form
                    // would otherwise pass.
                    bool all = true;
                    int forms = 0;
                    while (xml.readNextStartElement()) {
                        ++forms;
                        all = all && !xml.readElementText().trimmed().isEmpty();
                    }
                    translated = all && forms > 0;
                } else {
                    translated = !xml.readElementText().trimmed().isEmpty();
                }
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            const QString key = context + u'\x1f' + source + u'\x1f' + comment;
            out.sources.insert(key);
            if (!unfinished && translated)
                out.translated.insert(key);
        }
    }
    // An XML error also ends the loop above, so it has to be asked for here; messages read before
    // it stay in the result.
    if (xml.hasError())
        out.problems << QStringLiteral("XML error: ") + xml.errorString();
    return out;
}
} // namespace

class TstTranslations final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyTextOfTheCodeIsTranslated()
    {
        QTemporaryDir tmp;
        QVERIFY(tmp.isValid());
        const QString codeTs = tmp.filePath(QStringLiteral("code.ts"));
#ifdef ORVA_LUPDATE
        // A tool path set at build time takes precedence over the lupdate in Qt's own directory.
        const QString lupdate = QStringLiteral(ORVA_LUPDATE);
#else
        const QString lupdate = QLibraryInfo::path(QLibraryInfo::BinariesPath) + QStringLiteral("/lupdate");
#endif
        QProcess p;
        p.start(lupdate, {QStringLiteral("-silent"), QStringLiteral("-extensions"), QStringLiteral("cpp,h,qml,js"),
                          QStringLiteral(ORVA_SOURCE_DIR "/src"), QStringLiteral("-ts"), codeTs});
        QVERIFY2(p.waitForStarted(10000), qPrintable(lupdate + QStringLiteral(" did not start")));
        QVERIFY2(p.waitForFinished(60000), "lupdate did not finish");
        QVERIFY2(p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0, p.readAllStandardError().constData());
        const TsFile code = readTs(codeTs);
        // With no texts to look for, the comparison below would find nothing missing and the test
        // would pass without checking anything.
        QVERIFY2(!code.sources.isEmpty(), "lupdate found no texts in the sources");

        const QDir dir(QStringLiteral(ORVA_SOURCE_DIR "/src/l10n"));
        static const QStringList languages{QStringLiteral("en"), QStringLiteral("vi"), QStringLiteral("zh_CN")};
        QMap<QString, QSet<QString>> translated; // language -> texts finished in any of its files
        QStringList failures;
        for (const QString &f : dir.entryList({QStringLiteral("*.ts")}, QDir::Files, QDir::Name)) {
            // Cuts off ".ts", so "app_zh_CN.ts" is matched by its ending "_zh_CN". The underscore
            // is part of the match: a file named "token.ts" does not count as English.
            const QString base = f.chopped(3);
            QString lang;
            for (const QString &l : languages)
                if (base.endsWith(u'_' + l))
                    lang = l;
            if (lang.isEmpty()) {
                failures << f + QStringLiteral(" is not named <name>_<en|vi|zh_CN>.ts");
                continue;
            }
            const TsFile ts = readTs(dir.filePath(f));
            failures << ts.problems;
            // The sets of a language are united, so a text finished in one file counts even if
            // another file has it unfinished.
            translated[lang] += ts.translated;
        }
        for (const QString &l : languages) {
            // A language without any file yields an empty set, so every text of the code is
            // reported as missing for it.
            QStringList missing;
            for (const QString &s : code.sources)
                if (!translated.value(l).contains(s))
                    missing << QStringLiteral("%1: \"%2\"")
                                   .arg(s.section(u'\x1f', 0, 0), s.section(u'\x1f', 1, 1).left(60));
            // A QSet has no fixed order, so sorting keeps the report the same from run to run.
            missing.sort();
            for (const QString &m : std::as_const(missing))
                failures << QStringLiteral("%1 lacks or has unfinished %2").arg(l, m);
        }
        if (!failures.isEmpty())
            QFAIL(qPrintable(failures.join(u'\n')));
    }
};

QTEST_MAIN(TstTranslations)
#include "tst_translations.moc"
