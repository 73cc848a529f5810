/*
 * Covers an update from feed text to installer file: reading one item from an appcast, deciding
 * whether it is newer than the running build, forming its key and display size, comparing update
 * states, and verifying an Ed25519 signature made over the file's SHA-256 digest. The table tests
 * come in pairs: a method ending in _data fills named columns, and its partner runs once per row
 * and fetches them by name. The signature tests generate their own keys and write their files into
 * temporary folders, so they depend on no stored key or installer.
 */
#include "features/update/appcast.h"
#include "features/update/installer_file.h"
#include "features/update/update_dialogs.h"
#include "features/update/update_state.h"
#include "features/update/update_verifier.h"
#include "test_util.h"
#include "update_routes.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// One item with the given enclosure attributes and extra children.
QString feed(const QString &enclosure, const QString &children = {})
{
    // The children land before the enclosure although they are the second argument. Passing both
    // to one arg call replaces them in a single pass, so a percent sign in the first text is not
    // taken for a place marker.
    return QString::fromUtf8("<?xml version='1.0'?><rss xmlns:sparkle='urn:s'><channel><item>%2<enclosure "
                             "%1/></item></channel></rss>")
        .arg(enclosure, children);
}

const QString kPlain = QString::fromUtf8(
    "url='https://x.test/a.exe' shortVersionString='1.4.0' version='57' length='1024' edSignature='SIG'");

} // namespace

class TstUpdateFeed final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Rows that expect no offer still fill every column, but the values after the flag are only
    // padding: parse() returns before fetching them.
    void parse_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<bool>("offered");
        QTest::addColumn<QString>("version");
        QTest::addColumn<qint64>("build");
        QTest::addColumn<qint64>("length");
        QTest::addColumn<QString>("signature");
        QTest::addColumn<QString>("description"); // "<none>" when absent

        QTest::newRow("plain attributes") << feed(kPlain) << true << "1.4.0" << 57LL << 1024LL << "SIG"
                                          << "<none>";
        // Spaces around the version and build are trimmed, and a missing length is read as 0
        // without losing the offer.
        QTest::newRow("prefixed attributes") << feed("url='https://x.test/a.exe' sparkle:shortVersionString=' 1.4.0 ' "
                                                     "sparkle:version=' 57 ' sparkle:edSignature='S2'")
                                             << true << "1.4.0" << 57LL << 0LL << "S2"
                                             << "<none>";
        // Child elements supply the version and build when the enclosure lacks them. The
        // description loses its outer spaces but keeps the markup inside the CDATA section.
        QTest::newRow("child elements")
            << feed(
                   "url='https://x.test/a.exe'",
                   "<sparkle:shortVersionString>1.4.0</sparkle:shortVersionString><sparkle:version>57</sparkle:version>"
                   "<description>  <![CDATA[<b>New</b>]]>  </description>")
            << true << "1.4.0" << 57LL << 0LL << ""
            << "<b>New</b>";
        // The root declares no sparkle namespace here. A reader with namespace processing switched
        // on treats that as an error, so this row guards feeds that leave the declaration out.
        QTest::newRow("undeclared prefix still read")
            << QString::fromUtf8("<rss><channel><item><enclosure url='https://x.test/a' "
                                 "sparkle:shortVersionString='2.0.0' sparkle:version='3'/></item></channel></rss>")
            << true << "2.0.0" << 3LL << 0LL << ""
            << "<none>";
        // Attributes are accepted without the prefix, as the first row shows, but child elements
        // need it.
        QTest::newRow("unprefixed name does not match prefixed child")
            << feed("url='https://x.test/a.exe'", "<shortVersionString>1.4.0</shortVersionString><version>57</version>")
            << false << "" << 0LL << 0LL << ""
            << "";
        // The dsa value comes first and has no prefix, so neither position nor prefix decides
        // which signature is taken.
        QTest::newRow("signature order: ed before dsa") << feed("url='https://x.test/a' shortVersionString='1.0.0' "
                                                                "version='1' dsaSignature='D' sparkle:edSignature='E'")
                                                        << true << "1.0.0" << 1LL << 0LL << "E"
                                                        << "<none>";
        QTest::newRow("dsa when no ed")
            << feed("url='https://x.test/a' shortVersionString='1.0.0' version='1' sparkle:dsaSignature='D'") << true
            << "1.0.0" << 1LL << 0LL << "D"
            << "<none>";
        // A bad length only falls back to 0, while a bad version or build in the rows below
        // rejects the whole item.
        QTest::newRow("length not a number")
            << feed("url='https://x.test/a' shortVersionString='1.0.0' version='1' length='lots'") << true << "1.0.0"
            << 1LL << 0LL << ""
            << "<none>";
        // Position decides, not version: 1.0.0 is taken although 2.0.0 follows.
        QTest::newRow("two items: the first counts")
            << QString::fromUtf8("<rss><channel><item><enclosure url='https://x.test/1' shortVersionString='1.0.0' "
                                 "version='1'/></item>"
                                 "<item><enclosure url='https://x.test/2' shortVersionString='2.0.0' "
                                 "version='2'/></item></channel></rss>")
            << true << "1.0.0" << 1LL << 0LL << ""
            << "<none>";
        // An unusable first item ends the search; the parser must not fall through to the complete
        // one after it.
        QTest::newRow("first item without url, second fine")
            << QString::fromUtf8("<rss><channel><item><enclosure shortVersionString='1.0.0' version='1'/></item>"
                                 "<item><enclosure url='https://x.test/2' shortVersionString='2.0.0' "
                                 "version='2'/></item></channel></rss>")
            << false << "" << 0LL << 0LL << ""
            << "";
        // The same rule within one item: an empty url counts as none, and the second enclosure is
        // not tried.
        QTest::newRow("first enclosure without url, second with")
            << QString::fromUtf8("<rss><item><enclosure url='' shortVersionString='1.0.0' version='1'/><enclosure "
                                 "url='https://x.test/2' shortVersionString='1.0.0' version='1'/></item></rss>")
            << false << "" << 0LL << 0LL << ""
            << "";
        // An empty argument leaves exactly the text that replace looks for, including the space
        // before the slash. If the spacing in feed() changes, nothing is removed and the row tests
        // an enclosure without attributes instead.
        QTest::newRow("no enclosure") << feed("").replace(QStringLiteral("<enclosure />"), QString()) << false << ""
                                      << 0LL << 0LL << ""
                                      << "";
        QTest::newRow("empty") << QString() << false << "" << 0LL << 0LL << ""
                               << "";
        QTest::newRow("not XML") << QStringLiteral("{\"version\":\"1.0.0\"}") << false << "" << 0LL << 0LL << ""
                                 << "";
        // Cutting 20 characters takes the closing rss tag (6), the closing channel tag (10) and
        // the last 4 characters of the closing item tag. The enclosure is still complete, so a
        // parser that answered as soon as it had read one would fail here.
        QTest::newRow("truncated") << feed(kPlain).left(feed(kPlain).size() - 20) << false << "" << 0LL << 0LL << ""
                                   << "";
        QTest::newRow("four-part version") << feed("url='https://x.test/a' shortVersionString='1.4.0.1' version='57'")
                                           << false << "" << 0LL << 0LL << ""
                                           << "";
        // An integer conversion would accept -4, so a successful conversion of each part is not
        // enough.
        QTest::newRow("negative version") << feed("url='https://x.test/a' shortVersionString='1.-4.0' version='57'")
                                          << false << "" << 0LL << 0LL << ""
                                          << "";
        QTest::newRow("non-numeric version")
            << feed("url='https://x.test/a' shortVersionString='1.4.x' version='57'") << false << "" << 0LL << 0LL << ""
            << "";
        // A valid version sits at the end of this text, so the whole value has to match and not
        // just a piece of it.
        QTest::newRow("path in version") << feed("url='https://x.test/a' shortVersionString='../../1.4.0' version='57'")
                                         << false << "" << 0LL << 0LL << ""
                                         << "";
        // The text starts with a valid 57, so reading only the leading digits would let it
        // through.
        QTest::newRow("path in build") << feed("url='https://x.test/a' shortVersionString='1.4.0' version='57/../../x'")
                                       << false << "" << 0LL << 0LL << ""
                                       << "";
        QTest::newRow("negative build") << feed("url='https://x.test/a' shortVersionString='1.4.0' version='-5'")
                                        << false << "" << 0LL << 0LL << ""
                                        << "";
    }

    void parse()
    {
        QFETCH(QString, xml);
        QFETCH(bool, offered);
        const std::optional<AppcastItem> item = parseAppcast(xml);
        QCOMPARE(item.has_value(), offered);
        if (!offered)
            return;
        QFETCH(QString, version);
        QFETCH(qint64, build);
        QFETCH(qint64, length);
        QFETCH(QString, signature);
        QFETCH(QString, description);
        QCOMPARE(item->shortVersion, version);
        QCOMPARE(item->build, build);
        QCOMPARE(item->length, length);
        QCOMPARE(item->signature, signature);
        // The marker keeps an absent description apart from one that is present but empty.
        QCOMPARE(item->description.value_or(QStringLiteral("<none>")), description);
        QVERIFY(item->url.startsWith(QLatin1String("https://x.test/")));
    }

    void newer_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<qint64>("itemBuild");
        QTest::addColumn<QString>("running");
        QTest::addColumn<qint64>("runningBuild");
        QTest::addColumn<bool>("newer");
        // As text, 1.2.10 sorts before 1.2.9 because 1 comes before 9; as numbers, 10 is greater
        // than 9.
        QTest::newRow("numeric, not text order") << "1.2.10" << 1LL << "1.2.9" << 1LL << true;
        // The build number counts only between equal versions, so 99 against 1 does not help an
        // older version.
        QTest::newRow("older minor") << "1.1.99" << 99LL << "1.2.0" << 1LL << false;
        QTest::newRow("same version, higher build") << "1.2.3" << 58LL << "1.2.3" << 57LL << true;
        QTest::newRow("same version and build") << "1.2.3" << 57LL << "1.2.3" << 57LL << false;
        // Unreadable versions are treated differently on each side: a running version without
        // three parts loses even to 0.0.1, while an item with four parts, in the next row, is not
        // newer despite its higher build.
        QTest::newRow("running not three numbers") << "0.0.1" << 0LL << "1.2" << 9LL << true;
        QTest::newRow("item four parts") << "1.2.3.4" << 99LL << "1.2.3" << 1LL << false;
    }

    void newer()
    {
        QFETCH(QString, item);
        QFETCH(qint64, itemBuild);
        QFETCH(QString, running);
        QFETCH(qint64, runningBuild);
        QFETCH(bool, newer);
        AppcastItem a;
        a.shortVersion = item;
        a.build = itemBuild;
        QCOMPARE(a.isNewerThan(running, runningBuild), newer);
    }

    void releaseKeyAndSizes()
    {
        QCOMPARE(skipKey(QStringLiteral("1.4.0"), QStringLiteral("57")), QStringLiteral("1.4.0+57"));
        // Without a build the plus sign is dropped too.
        QCOMPARE(skipKey(QStringLiteral("1.4.0"), QString()), QStringLiteral("1.4.0"));
        QCOMPARE(UpdateDialogs::formatSize(1023), QStringLiteral("1023 B"));
        // 1536 / 1024 is 1.5, which is shown rounded to a whole 2.
        QCOMPARE(UpdateDialogs::formatSize(1536), QStringLiteral("2 KB"));
        // The unit is chosen from the byte count before rounding: one byte short of 1048576 stays
        // in KB, and 1023.999 is then rounded to 1024.
        QCOMPARE(UpdateDialogs::formatSize(1048575), QStringLiteral("1024 KB"));
        QCOMPARE(UpdateDialogs::formatSize(1048576), QStringLiteral("1.0 MB"));
    }

    void stateEqualityAndProgress()
    {
        UpdateState a;
        a.info = DesktopUpdateInfo{QStringLiteral("1.0.0"), QStringLiteral("1"), QStringLiteral("a"), false, 10};
        UpdateState b = a;
        b.info->notes = QStringLiteral("other notes"); // infos compare by version alone
        QVERIFY(a == b);
        b.info->version = QStringLiteral("1.0.1");
        QVERIFY(!(a == b));
        // 15 of 10 bytes would be 1.5, so progress is capped at 1.0. A total of zero gives 0.0
        // instead of a division by zero.
        a.receivedBytes = 15;
        a.totalBytes = 10;
        QCOMPARE(a.progress(), 1.0);
        a.totalBytes = 0;
        QCOMPARE(a.progress(), 0.0);
    }

    void verify_data()
    {
        QTest::addColumn<QString>("signatureKind");
        QTest::addColumn<bool>("valid");
        QTest::newRow("signed digest") << "digest" << true;
        QTest::newRow("signed digest, padded") << "digest-spaces" << true;
        QTest::newRow("signed whole file") << "whole" << false;
        QTest::newRow("another key") << "other-key" << false;
        QTest::newRow("wrong length") << "short" << false;
        QTest::newRow("not base64") << "garbage" << false;
        QTest::newRow("empty") << "empty" << false;
        QTest::newRow("file changed after signing") << "tampered" << false;
        QTest::newRow("file missing") << "missing" << false;
    }

    void verify()
    {
        QFETCH(QString, signatureKind);
        QFETCH(bool, valid);
        const UpdateSigner signer = UpdateSigner::generate();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("setup.exe"));
        QByteArray bytes(300000, '\0');
        // The multiplier is odd, so the low byte runs through all 256 values before repeating. The
        // largest product, 299999 * 31, still fits an int.
        for (int i = 0; i < bytes.size(); ++i)
            bytes[i] = char(i * 31);
        {
            // The inner scope closes the file, so its bytes are written out before the verifier
            // reads them.
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file gains one byte while the signature below is still made over the original
            // bytes.
            f.write(signatureKind == QLatin1String("tampered") ? bytes + "x" : bytes);
        }
        QString sig;
        // The prefix test also covers digest-spaces, which the next step then pads, so this step
        // has to come first. The empty row matches no branch and keeps an empty signature.
        if (signatureKind.startsWith(QLatin1String("digest")) || signatureKind == QLatin1String("tampered") ||
            signatureKind == QLatin1String("missing"))
            sig = signer.signDigestOf(bytes);
        if (signatureKind == QLatin1String("digest-spaces"))
            sig = QStringLiteral("  ") + sig + QStringLiteral("\n");
        if (signatureKind == QLatin1String("whole"))
            sig = signer.signWhole(bytes);
        if (signatureKind == QLatin1String("other-key"))
            sig = UpdateSigner::generate().signDigestOf(bytes);
        // An Ed25519 signature has 64 bytes. The 63 left here are encoded again as valid Base64,
        // so the length is the only thing wrong with the form.
        if (signatureKind == QLatin1String("short"))
            sig =
                QString::fromLatin1(QByteArray::fromBase64(signer.signDigestOf(bytes).toLatin1()).left(63).toBase64());
        // Nine of the added characters are legal Base64 themselves, so even a decoder that ignores
        // the illegal ones does not get the signature back.
        if (signatureKind == QLatin1String("garbage"))
            sig = QStringLiteral("not*base64!") + signer.signDigestOf(bytes);
        // The missing row carries a genuine signature, so the absent file is its only reason to
        // fail.
        const QString target =
            signatureKind == QLatin1String("missing") ? dir.filePath(QStringLiteral("gone.exe")) : path;
        const Ed25519UpdateVerifier verifier(signer.publicKeyBase64());
        QCOMPARE(verifier.verify(target, sig), valid);
        // The worker-thread form reads the same bytes through an open handle and agrees.
        if (const auto opened = OpenedInstaller::open(target))
            QCOMPARE(await(verifier.verifyInBackground(*opened, sig)), valid);
        else
            QVERIFY(signatureKind == QLatin1String("missing"));
    }

    void verifyingLargeFileKeepsEventLoopTurning()
    {
        const UpdateSigner signer = UpdateSigner::generate();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("setup.exe"));
        QByteArray block(1 << 20, '\0');
        for (int i = 0; i < block.size(); ++i)
            block[i] = char(i * 131);
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            for (int i = 0; i < 96; ++i)
                QCOMPARE(f.write(block), block.size());
        }
        // Signing the ready digest gives the kind of signature the verifier expects without
        // holding all 96 blocks in memory.
        const auto digest = Ed25519UpdateVerifier::sha256OfFile(path);
        QVERIFY(digest);
        const QString sig = signer.signWhole(*digest);
        const auto opened = OpenedInstaller::open(path);
        QVERIFY(opened);

        int ticks = 0;
        bool done = false;
        // Stays at -1 if the coroutine never gets past its wait, which the last check would then
        // report.
        int ticksBeforeDone = -1;
        QTimer timer;
        timer.setInterval(1);
        connect(&timer, &QTimer::timeout, this, [&] { ++ticks; });
        timer.start();
        // The coroutine reaches its captures through the lambda object, so the lambda is a named
        // local that outlives the await. The temporary verifier lives until the end of its full
        // expression and so spans the suspension.
        auto verification = [&]() -> QCoro::Task<bool> {
            const bool ok = co_await Ed25519UpdateVerifier(signer.publicKeyBase64()).verifyInBackground(*opened, sig);
            done = true;
            // Taken as soon as the result arrives, since ticks that come afterwards would prove
            // nothing about the time spent hashing.
            ticksBeforeDone = ticks;
            co_return ok;
        };
        QVERIFY(await(verification()));
        QVERIFY(done);
        // The hashing of 96 MB ran while the timer went on firing on this thread.
        QVERIFY2(ticksBeforeDone > 0, qPrintable(QString::number(ticksBeforeDone)));
    }

    void verifyRejectsBadKey()
    {
        const UpdateSigner signer = UpdateSigner::generate();
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("f"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("abc");
        // Closed before verifying so that the buffered bytes are on disk.
        f.close();
        const QString sig = signer.signDigestOf("abc");
        // The matching key must pass first; this shows that the file and signature are good and
        // that the refusals below come from the key.
        QVERIFY(Ed25519UpdateVerifier(signer.publicKeyBase64()).verify(path, sig));
        // An Ed25519 public key has 32 bytes, so 31 must be refused even though the text is valid
        // Base64.
        QVERIFY(!Ed25519UpdateVerifier(QString::fromLatin1(signer.publicKey.left(31).toBase64())).verify(path, sig));
        QVERIFY(!Ed25519UpdateVerifier(QString()).verify(path, sig));
        QVERIFY(!Ed25519UpdateVerifier(builtInUpdatePublicKey()).verify(path, sig));
    }
};

QTEST_GUILESS_MAIN(TstUpdateFeed)
#include "tst_update_feed.moc"
