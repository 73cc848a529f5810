/*
 * Checks the helpers behind the interface's text and images: formatting, flags, placeholders,
 * icons, fonts, home screen wording, toasts and the date range picker. Most groups are tables,
 * where a slot ending in _data lists inputs with expected results and the slot of the same name
 * runs once per row, fetching the columns by name. The toast and date tests instead drive one
 * object through several steps, so there the order of calls matters. No slot leaves anything in a
 * member for another, since each builds what it needs locally.
 */
#include "features/home/home_texts.h"
#include "shared/icons.h"
#include "shared/kit.h"
#include "shared/sheet/date_range_picker.h"
#include "shared/theme.h"
#include "shared/toast_center.h"

#include <QAbstractItemModelTester>
#include <QFontInfo>
#include <QGlyphRun>
#include <QSignalSpy>
#include <QTest>
#include <QTextLayout>

// Qt Test finds the tests through the private slots, so a function outside that section would not
// run. A column's name and type in a _data slot must match the QFETCH in its partner, or the row
// fails at run time.
class TstSharedKitText final : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void flagEmoji_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("code"); // empty: none
        // Each regional indicator stands for one letter counted from U+1F1E6: U+1F1FB is 21 places
        // on, giving V, and U+1F1F3 is 13 places on, giving N.
        QTest::newRow("VN") << QString::fromUcs4(U"\U0001F1FB\U0001F1F3") << "VN";
        // Only a single pair counts as a flag, so four indicators give no code rather than the
        // first one.
        QTest::newRow("two flags") << QString::fromUcs4(U"\U0001F1FB\U0001F1F3\U0001F1FA\U0001F1F8") << "";
        QTest::newRow("single indicator") << QString::fromUcs4(U"\U0001F1FB") << "";
        QTest::newRow("plain letters") << "US"
                                       << "";
        QTest::newRow("empty") << ""
                               << "";
        // The \U escape takes exactly eight hex digits, so the final A is a separate letter
        // following the indicator, not part of the code point.
        QTest::newRow("indicator and letter") << QString::fromUcs4(U"\U0001F1FBA") << "";
    }
    void flagEmoji()
    {
        QFETCH(QString, text);
        QFETCH(QString, code);
        // A result without a value becomes an empty string here, which is how the rows with an
        // empty code column match.
        QCOMPARE(KitText::isoCodeFromFlagEmoji(text).value_or(QString()), code);
    }

    void networkLabels_data()
    {
        QTest::addColumn<QString>("chain");
        QTest::addColumn<QString>("label");
        QTest::newRow("Ethereum any case") << "EtHeReUm"
                                           << "ERC20";
        QTest::newRow("tron") << "tron"
                              << "TRC20";
        QTest::newRow("bsc") << "BSC"
                             << "BEP20";
        // A chain with no token standard of its own in the table falls back to its name in upper
        // case.
        QTest::newRow("unlisted") << "ton"
                                  << "TON";
    }
    void networkLabels()
    {
        QFETCH(QString, chain);
        QFETCH(QString, label);
        QCOMPARE(KitText::networkShortLabel(chain), label);
    }

    void placeholdersFilledInOnePass_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<QString>("filled");
        QTest::newRow("in order") << "Minimum withdrawal is %1 %2" << QStringList{"5", "USDT"}
                                  << "Minimum withdrawal is 5 USDT";
        // The values contain text that looks like markers. Replacing %1 and then %2 over the whole
        // string would turn "App%2" into "App1.0%1"; a single pass never looks again at what it
        // has inserted.
        QTest::newRow("value holds later markers")
            << "%1 %2 is available" << QStringList{"App%2", "1.0%1"} << "App%2 1.0%1 is available";
        QTest::newRow("markers out of order") << "%2 then %1" << QStringList{"a", "b"} << "b then a";
        QTest::newRow("repeated marker") << "%1/%1" << QStringList{"x"} << "x/x";
        // The longest number wins: %10 takes the tenth value, "j", and is not read as %1 followed
        // by a 0, which would give "a0".
        QTest::newRow("two-digit marker") << "%10|%1" << QStringList{"a", "", "", "", "", "", "", "", "", "j"} << "j|a";
        // A marker beyond the list stays as written, and so does a percent sign with no digit
        // after it.
        QTest::newRow("no value for it") << "%1 %3 100%" << QStringList{"a"} << "a %3 100%";
        // Numbering starts at 1, so %0 is ordinary text even though a value is available.
        QTest::newRow("not markers") << "%0 %% %x" << QStringList{"a"} << "%0 %% %x";
    }
    void placeholdersFilledInOnePass()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, values);
        QFETCH(QString, filled);
        QCOMPARE(KitText::fill(text, values), filled);
    }

    void flags()
    {
        // The file name is in lower case, and a lower case code is accepted as well as the upper
        // case one below.
        QVERIFY(KitText::flagSource(QStringLiteral("vn")).endsWith(QLatin1String("/flags/vn.svg")));
        QVERIFY(!KitText::flagSource(QStringLiteral("VN")).isEmpty());
        // Two letters are not enough: a code without a flag gives an empty source, as do a path
        // fragment and an empty string.
        QVERIFY(KitText::flagSource(QStringLiteral("XQ")).isEmpty());
        QVERIFY(KitText::flagSource(QStringLiteral("../x")).isEmpty());
        QVERIFY(KitText::flagSource(QString()).isEmpty());
    }

    void formatters_data()
    {
        QTest::addColumn<QString>("kind");
        // One double column serves all four kinds. The whole numbers used here are exact in a
        // double, so the casts to integers below lose nothing.
        QTest::addColumn<double>("input");
        QTest::addColumn<QString>("text");
        // 5400 seconds hold one hour of 3600, and the remaining 1800 make 30 minutes.
        QTest::newRow("hm 5400") << "hm" << 5400.0 << "1h 30m";
        // Leftover seconds are dropped, not rounded up, and negative input counts as zero.
        QTest::newRow("hm 59") << "hm" << 59.0 << "0m";
        QTest::newRow("hm negative") << "hm" << -5.0 << "0m";
        QTest::newRow("hm 7200") << "hm" << 7200.0 << "2h 0m";
        QTest::newRow("elapsed 65") << "elapsed" << 65.0 << "01:05";
        QTest::newRow("elapsed 3599") << "elapsed" << 3599.0 << "59:59";
        // The hours field appears only from 3600 seconds on and is not padded, while minutes and
        // seconds keep two digits. 3725 is 3600 + 2 * 60 + 5, so 1:02:05.
        QTest::newRow("elapsed 3600") << "elapsed" << 3600.0 << "1:00:00";
        QTest::newRow("elapsed 3725") << "elapsed" << 3725.0 << "1:02:05";
        QTest::newRow("elapsed negative") << "elapsed" << -3.0 << "00:00";
        // Units step at 1024, not 1000. Bytes show no decimals, KB one and MB two.
        QTest::newRow("rate 1023") << "rate" << 1023.0 << "1023 B/s";
        QTest::newRow("rate 1024") << "rate" << 1024.0 << "1.0 KB/s";
        QTest::newRow("rate 1048576") << "rate" << 1048576.0 << "1.00 MB/s";
        QTest::newRow("rate 0") << "rate" << 0.0 << "0 B/s";
        QTest::newRow("ordinal 1") << "ordinal" << 1.0 << "1st";
        QTest::newRow("ordinal 2") << "ordinal" << 2.0 << "2nd";
        QTest::newRow("ordinal 3") << "ordinal" << 3.0 << "3rd";
        QTest::newRow("ordinal 4") << "ordinal" << 4.0 << "4th";
        // 11, 12 and 13 take "th" despite their last digit; from 21 on the last digit decides
        // again.
        QTest::newRow("ordinal 11") << "ordinal" << 11.0 << "11th";
        QTest::newRow("ordinal 12") << "ordinal" << 12.0 << "12th";
        QTest::newRow("ordinal 13") << "ordinal" << 13.0 << "13th";
        QTest::newRow("ordinal 21") << "ordinal" << 21.0 << "21st";
        QTest::newRow("ordinal 22") << "ordinal" << 22.0 << "22nd";
        QTest::newRow("ordinal 31") << "ordinal" << 31.0 << "31st";
    }
    void formatters()
    {
        QFETCH(QString, kind);
        QFETCH(double, input);
        QFETCH(QString, text);
        QString got;
        if (kind == QLatin1String("hm"))
            got = KitText::formatHM(qint64(input));
        else if (kind == QLatin1String("elapsed"))
            got = KitText::formatElapsed(qint64(input));
        else if (kind == QLatin1String("rate")) {
            const auto r = KitText::formatRate(input);
            // The rate comes back as separate number and unit, joined here so that one text column
            // can check both.
            got = r.number + QLatin1Char(' ') + r.unit;
        } else
            got = KitText::ordinal(int(input));
        QCOMPARE(got, text);
    }

    // The date wheel's days: English ordinals, the Chinese day mark, plain numbers otherwise.
    void dayOfMonthFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("text");
        QTest::newRow("en") << "en_US" << 22 << "22nd";
        QTest::newRow("zh") << "zh_CN" << 18 << QStringLiteral("18日");
        QTest::newRow("vi") << "vi_VN" << 1 << "1";
    }
    void dayOfMonthFollowsTheLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(int, day);
        QFETCH(QString, text);
        QCOMPARE(KitText::dayOfMonth(day, QLocale(locale)), text);
    }

    void elapsedFromTimes()
    {
        // The current time is passed in, so the results do not depend on the clock.
        const QDateTime now(QDate(2025, 5, 15), QTime(12, 0, 0));
        QCOMPARE(KitText::elapsedSeconds(now.addSecs(-3599), now), 3599);
        QCOMPARE(KitText::elapsedSeconds(now.addSecs(30), now), 0); // in the future
        // An invalid start time counts as no time elapsed.
        QCOMPARE(KitText::elapsedSeconds(QDateTime(), now), 0);
    }

    void webImages_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("ok");
        QTest::newRow("https") << "https://cdn.example.com/a.png" << true;
        QTest::newRow("http") << "http://cdn.example.com/a.png" << true;
        // Only http and https pass; local files, bundled resources and inline data are refused.
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("qrc") << "qrc:/Orva/assets/icons/logo.png" << false;
        QTest::newRow("data") << "data:image/png;base64,AAAA" << false;
        QTest::newRow("empty") << "" << false;
        // The third slash ends an empty host, so the right scheme alone is not enough.
        QTest::newRow("no host") << "https:///x.png" << false;
    }
    void webImages()
    {
        QFETCH(QString, url);
        QFETCH(bool, ok);
        QCOMPARE(Kit::isWebImageUrl(url), ok);
    }

    // Each text style sizes to the pixel size its screens drew before the scales were merged; an
    // unknown style reads as Body.
    void textStyleSizes_data()
    {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("px");
        QTest::newRow("tag") << int(Theme::Tag) << 9;
        QTest::newRow("tiny") << int(Theme::Tiny) << 10;
        QTest::newRow("caption") << int(Theme::Caption) << 11;
        QTest::newRow("small") << int(Theme::Small) << 12;
        QTest::newRow("label") << int(Theme::Label) << 13;
        QTest::newRow("body") << int(Theme::Body) << 14;
        QTest::newRow("bodyLarge") << int(Theme::BodyLarge) << 15;
        QTest::newRow("subtitle") << int(Theme::Subtitle) << 16;
        QTest::newRow("titleSmall") << int(Theme::TitleSmall) << 17;
        QTest::newRow("title") << int(Theme::Title) << 18;
        QTest::newRow("titleLarge") << int(Theme::TitleLarge) << 20;
        QTest::newRow("headline") << int(Theme::Headline) << 22;
        QTest::newRow("headlineLarge") << int(Theme::HeadlineLarge) << 24;
        QTest::newRow("displaySmall") << int(Theme::DisplaySmall) << 26;
        QTest::newRow("display") << int(Theme::Display) << 28;
        QTest::newRow("displayLarge") << int(Theme::DisplayLarge) << 32;
        QTest::newRow("below the scale") << -1 << 14;
        // This row relies on DisplayLarge being the last style. A style added after it would make
        // this value a real one, and the row would have to move up with it.
        QTest::newRow("above the scale") << int(Theme::DisplayLarge) + 1 << 14;
    }
    void textStyleSizes()
    {
        QFETCH(int, style);
        QFETCH(int, px);
        QCOMPARE(Theme::textSize(style), px);
    }

    void benefitIcons_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("glyph");
        QTest::newRow("zap") << QStringLiteral("zap") << Icons::bolt();
        // Two keys share the bolt glyph, and keys match in any case. An unknown or empty key gets
        // the star, so there is a glyph for every row.
        QTest::newRow("bolt, any case") << QStringLiteral("BOLT") << Icons::bolt();
        QTest::newRow("globe") << QStringLiteral("globe") << Icons::globe();
        QTest::newRow("shield") << QStringLiteral("Shield") << Icons::shield();
        QTest::newRow("crown") << QStringLiteral("crown") << Icons::premium();
        QTest::newRow("devices") << QStringLiteral("devices") << Icons::devices();
        QTest::newRow("unknown") << QStringLiteral("rocket") << Icons::star();
        QTest::newRow("empty") << QString() << Icons::star();
    }
    void benefitIcons()
    {
        QFETCH(QString, key);
        QFETCH(QString, glyph);
        QCOMPARE(Icons::benefitIcon(key), glyph);
    }

    // Addresses, hashes and codes use the bundled code face: the interface face's contextual
    // alternates draw the "x" of "0x1f" as a multiplication sign, the code face draws the x it
    // draws on its own.
    void codeFaceKeepsTheHexX()
    {
        const QString mono = Theme::monoFontFamily();
        QCOMPARE(mono, QStringLiteral("JetBrains Mono"));
        QFont font(mono);
        font.setPixelSize(14);
        // QFontInfo reports the family actually matched, so a missing font that was silently
        // substituted fails here, before the glyphs are compared.
        QCOMPARE(QFontInfo(font).family(), mono);
        // Shapes the text and returns its glyph indexes. Contextual alternates are applied during
        // shaping, so a swapped x shows up as a different index. The layout has no glyph runs
        // until a line has been created.
        const auto glyphs = [&font](const QString &text) {
            QTextLayout layout(text, font);
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            QList<quint32> out;
            for (const QGlyphRun &run : layout.glyphRuns())
                out += run.glyphIndexes();
            return out;
        };
        // With no neighbours the x has no context to change it, which makes it the reference. In
        // both hex strings below the x is the second glyph, at index 1.
        const quint32 x = glyphs(QStringLiteral("x")).value(0);
        for (const QString &hex :
             {QStringLiteral("0x1f"), QStringLiteral("0x52908400098527886E0F7030069857D2E4169EE7")})
            QCOMPARE(glyphs(hex).value(1), x);
    }

    void homeTexts()
    {
        QCOMPARE(HomeTexts::countryRulesLabel(QString()), QStringLiteral("General"));
        QCOMPARE(HomeTexts::countryRulesLabel(QStringLiteral("GB")), QStringLiteral("UK"));
        // A name passed in wins over the code, even for GB, which otherwise has a label of its
        // own. Without code or name the label is "General".
        QCOMPARE(HomeTexts::countryRulesLabel(QStringLiteral("gb"), QStringLiteral("own")), QStringLiteral("own"));
        QCOMPARE(HomeTexts::countryRulesLabel(QStringLiteral("FR"), QStringLiteral("France")),
                 QStringLiteral("France"));
        QCOMPARE(
            HomeTexts::connectErrorText(3, QStringLiteral("Tokyo 1")),
            QStringLiteral("Tunnel is up but could not select node \"Tokyo 1\". Try switching from the node list."));
        // An empty node name leaves the quotes in place, so the sentence keeps its shape.
        QCOMPARE(HomeTexts::connectErrorText(3, QString()),
                 QStringLiteral("Tunnel is up but could not select node \"\". Try switching from the node list."));
        QVERIFY(HomeTexts::connectErrorText(-1, QString()).isEmpty());
        QCOMPARE(HomeTexts::powerCaption(2, QString()), QStringLiteral("Connected"));
        // The separator appears only when there is a second part; the line above has none and ends
        // after "Connected".
        QCOMPARE(HomeTexts::powerCaption(2, QStringLiteral("SG")), QStringLiteral("Connected · SG"));
        QCOMPARE(HomeTexts::statusText(2, QStringLiteral("59:59")), QStringLiteral("Secured · 59:59"));
        // An invalid variant counts as a missing city and leaves the country alone, with no stray
        // separator.
        QCOMPARE(HomeTexts::placeText(QVariant(), QStringLiteral("Japan")), QStringLiteral("Japan"));
        QCOMPARE(HomeTexts::placeText(QString(), QString()), QString());
        QCOMPARE(HomeTexts::placeText(QStringLiteral("Osaka"), QStringLiteral("Japan")),
                 QStringLiteral("Osaka · Japan"));
    }

    void toastQueueKeepsTenNewestFirst()
    {
        ToastCenter c(nullptr);
        c.clear();
        // Checks the model's signals and row counts at each change, including the removal of old
        // rows, and reports any inconsistency as a test failure. Declared after the toast center,
        // it is destroyed before the model it watches.
        QAbstractItemModelTester tester(c.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        int first = 0;
        for (int i = 0; i < 11; ++i) {
            // Eleven toasts, t0 to t10, are one more than the queue holds. The first id is kept to
            // show that t0 is the one dropped, while t10 sits at row 0.
            const int id = c.show(ToastCenter::Kind::Info, QStringLiteral("t%1").arg(i));
            if (i == 0)
                first = id;
        }
        QCOMPARE(c.model()->rowCount(), 10);
        QCOMPARE(c.model()->index(0).data(ToastModel::MessageRole).toString(), QStringLiteral("t10"));
        for (const QVariant &t : c.toasts())
            QVERIFY(t.toMap().value(QStringLiteral("id")).toInt() != first);
        c.clear();
        QCOMPARE(c.model()->rowCount(), 0);
    }

    void toastClosesAfterItsDuration()
    {
        ToastCenter c(nullptr);
        c.clear();
        // The last argument is the duration in milliseconds.
        c.show(ToastCenter::Kind::Success, QStringLiteral("short"), QString(), 30);
        c.show(ToastCenter::Kind::Error, QStringLiteral("long"), QStringLiteral("desc"), 5000);
        QCOMPARE(c.model()->rowCount(), 2);
        // Polls while running the event loop, which lets the short toast expire. The limit of 2000
        // ms stays well below the other toast's 5000 ms, so the count cannot pass through 1 to 0
        // in the meantime.
        QTRY_COMPARE_WITH_TIMEOUT(c.model()->rowCount(), 1, 2000);
        QCOMPARE(c.model()->index(0).data(ToastModel::MessageRole).toString(), QStringLiteral("long"));
        QCOMPARE(c.model()->index(0).data(ToastModel::DescriptionRole).toString(), QStringLiteral("desc"));
        c.clear();
    }

    void dateRangeDefaults()
    {
        DateRangePicker p;
        const QDateTime now(QDate(2025, 5, 15), QTime(9, 30));
        // With no dates given, the range runs from midnight one month back up to the given moment,
        // whose time of day is kept.
        p.beginAt(now, {}, {});
        QCOMPARE(p.startText(), QStringLiteral("2025-04-15"));
        QCOMPARE(p.startDate().time(), QTime(0, 0));
        QCOMPARE(p.endDate(), now);
        QVERIFY(p.editingStart());
        QCOMPARE(p.firstYear(), 2021);
        // Wheel positions count from zero and describe the side being edited, here the start,
        // 2025-04-15: 2025 - 2021 = 4, April is 3 and day 15 is 14.
        QCOMPARE(p.yearIndex(), 4);
        QCOMPARE(p.monthIndex(), 3);
        QCOMPARE(p.dayIndex(), 14);

        p.beginAt(QDateTime(QDate(2025, 3, 31), QTime(8, 0)), {}, {});
        // One month back from 31 March is 31 February, and the extra days run on into March: 31 -
        // 28 = 3. QDate::addMonths would stop at 28 February instead. In the leap year below, 31 -
        // 29 gives 2 March.
        QCOMPARE(p.startText(), QStringLiteral("2025-03-03"));
        p.beginAt(QDateTime(QDate(2024, 3, 31), QTime(8, 0)), {}, {});
        QCOMPARE(p.startText(), QStringLiteral("2024-03-02"));
        p.beginAt(QDateTime(QDate(2025, 1, 20), QTime(8, 0)), {}, {});
        QCOMPARE(p.startText(), QStringLiteral("2024-12-20"));
    }

    void dateRangeEdits()
    {
        DateRangePicker p;
        p.beginAt(QDateTime(QDate(2025, 5, 15), QTime(9, 30)), {}, {});
        // The 31st while April is on the month wheel gives the 30th of April.
        p.wheelChanged(4, 3, 30);
        // The arguments are positions for year, month and day: 4 is 2025, 3 is April and 30 is the
        // 31st, which is cut to the month's last day rather than carried into May.
        QCOMPARE(p.startText(), QStringLiteral("2025-04-30"));
        // 29 February of a common year.
        p.wheelChanged(4, 1, 28);
        QCOMPARE(p.startText(), QStringLiteral("2025-02-28"));
        // Moving the start after the end drags the end along.
        p.wheelChanged(4, 5, 9);
        // The end stood at 15 May, before the new start of 10 June, so both now fall on the same
        // day.
        QCOMPARE(p.startText(), QStringLiteral("2025-06-10"));
        QCOMPARE(p.endText(), QStringLiteral("2025-06-10"));
        // Editing the end before the start pulls the start back.
        p.switchTo(false);
        QVERIFY(!p.editingStart());
        // The wheels now show the end, whose month is June because the previous step dragged it
        // there.
        QCOMPARE(p.monthIndex(), 5);
        p.wheelChanged(4, 0, 0);
        QCOMPARE(p.endText(), QStringLiteral("2025-01-01"));
        QCOMPARE(p.startText(), QStringLiteral("2025-01-01"));
        // Switching to the active side changes nothing.
        QSignalSpy spy(&p, &DateRangePicker::changed);
        p.switchTo(false);
        QCOMPARE(spy.count(), 0);
    }
};

// Supplies main with the application object that font lookup and the event loop need. The moc
// include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TstSharedKitText)
#include "tst_shared_kit_text.moc"
