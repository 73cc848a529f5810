/*
 * Feeds randomly damaged appcast documents to parseAppcast until the time is up and checks each
 * item it returns. Every round starts from a fresh copy of one seed, applies one to six byte-level
 * edits, decodes the bytes and parses them. A rejected document is a normal outcome; the checks
 * apply to accepted ones alone, and the final line gives both counts.
 */
#include "bench_mode.h"
#include "features/update/appcast.h"
#include "update_routes.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

// A mutation fuzzer for the update feed reader. Feeds built from a few seeds are cut, spliced,
// flipped and padded at random for ORVA_FUZZ_SECONDS (default 10, 2 in the short pass) and read;
// the reader must never crash and whatever it accepts must be plain whole numbers.
class BenchUpdateFeedFuzz final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fuzzParse()
    {
        StandInRelease r;
        r.installer = "x";
        r.signature = QStringLiteral("c2ln");
        // Three shapes to start from: a generated feed, one with the version in child elements,
        // and one with it in attributes and a DTD entity as the URL.
        const QList<QByteArray> seeds{
            standInAppcast(r, QStringLiteral("https://dl.test/a.exe")).toUtf8(),
            QByteArrayLiteral(
                "<rss><channel><item><sparkle:version>3</sparkle:version><sparkle:shortVersionString>1.2.3"
                "</sparkle:shortVersionString><enclosure url='https://x/a'/></item></channel></rss>"),
            QByteArrayLiteral("<?xml version='1.0'?><!DOCTYPE r [<!ENTITY e 'x'>]><rss><item><enclosure url='&e;' "
                              "version='1' shortVersionString='1.0.0'/></item></rss>"),
        };
        // Fragments that upset markup or numbers, among them unbalanced tags and quotes, bytes
        // that are not UTF-8, a negative number and one too large for 64 bits.
        const QList<QByteArray> tokens{"<item>",   "</item>", "<enclosure ", "/>",        "sparkle:",
                                       "'",        "\"",      "&amp;",       "<![CDATA[", "]]>",
                                       "\xff\xfe", "\0",      "..",          "-1",        "99999999999999999999"};
        auto *rng = QRandomGenerator::global();
        const int seconds = qEnvironmentVariableIntValue("ORVA_FUZZ_SECONDS") > 0
                                ? qEnvironmentVariableIntValue("ORVA_FUZZ_SECONDS")
                                : BenchMode::pick(10, 2);
        QElapsedTimer timer;
        timer.start();
        qint64 runs = 0;
        qint64 accepted = 0;
        while (timer.elapsed() < seconds * 1000LL) {
            QByteArray doc = seeds[rng->bounded(int(seeds.size()))];
            const int edits = 1 + rng->bounded(6);
            // A cut can leave nothing, and bounded() needs a range above zero, so the edits stop
            // at an empty document.
            for (int i = 0; i < edits && !doc.isEmpty(); ++i) {
                const int at = rng->bounded(int(doc.size()));
                switch (rng->bounded(4)) {
                case 0:
                    doc.remove(at, 1 + rng->bounded(8));
                    break;
                case 1:
                    doc.insert(at, tokens[rng->bounded(int(tokens.size()))]);
                    break;
                case 2:
                    doc[at] = char(rng->bounded(256));
                    break;
                default:
                    // Keeps the bytes before the chosen position; position 0 leaves an empty
                    // document, which ends the edits.
                    doc.truncate(at);
                    break;
                }
            }
            // fromUtf8 substitutes replacement characters for invalid sequences, so damaged bytes
            // still reach the parser as text.
            const auto item = parseAppcast(QString::fromUtf8(doc));
            ++runs;
            if (item) {
                ++accepted;
                QVERIFY2(parseReleaseVersion(item->shortVersion).has_value(), doc.constData());
                QVERIFY(item->build >= 0);
                QVERIFY(item->length >= 0);
                QVERIFY(!item->url.isEmpty());
            }
        }
        qInfo("%lld inputs, %lld accepted, no crash", runs, accepted);
    }
};

QTEST_GUILESS_MAIN(BenchUpdateFeedFuzz)
#include "bench_update_feed_fuzz.moc"
