/*
 * Runs the same JSON through Qt's tree and the exact tree and checks that one field reader treats
 * both alike, apart from what Qt's doubles lose. A table row names a reader call as text;
 * callNamed turns the name into a function, and outcome turns its result or its read error into a
 * short string, compared once per tree. The other cases check that the ordered and the exact
 * parser accept the same numbers, how a value is shown as text, and that both writers escape
 * strings alike.
 */
#include "core/json/exact_json.h"
#include "core/json/ordered_json.h"
#include "core/money/decimal.h"
#include "core/utils/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStringList>
#include <QTest>

#include <functional>

// The JSON layer under every record: one number grammar for both trees, one field reader whose
// calls keep their rules over either tree, and amounts that reach the decimal type digit for digit.
class TestCoreJson final : public QObject {
    Q_OBJECT

    // What one reader call gives for the member "k": its value as text, "none", or "fail".
    static QString outcome(const std::function<QString(const JsonFields &)> &call, const JsonFields &f)
    {
        // Only a read error becomes "fail". Another exception leaves the case and fails it, so a
        // crash in a reader can't pass as a refusal.
        try {
            return call(f);
        } catch (const JsonReadError &) {
            return QStringLiteral("fail");
        }
    }

    // Flattens results of different types to text so that they fit one table column. "none" marks
    // an absent value, so a row must not use the words "none" or "fail" as its own data.
    template <typename T> static QString shown(const std::optional<T> &v)
    {
        if (!v)
            return QStringLiteral("none");
        // if constexpr compiles just the branch that fits T; with a plain if, toString on a bool
        // would not build. The bool branch keeps flags from falling through to the number case.
        if constexpr (std::is_same_v<T, QString>)
            return *v;
        else if constexpr (std::is_same_v<T, bool>)
            return *v ? QStringLiteral("true") : QStringLiteral("false");
        else if constexpr (std::is_same_v<T, money::Decimal>)
            return v->toString();
        else
            return QString::number(*v);
    }

    // Turns the call column into a reader call on member "k", so that one row can be run against
    // both trees. A new reader method needs a branch here before a row can name it.
    static std::function<QString(const JsonFields &)> callNamed(const QString &name)
    {
        // Captured by value, since the returned functions outlive this one. It is only a view, but
        // the literal behind it lives as long as the program.
        const QLatin1String k("k");
        if (name == u"text")
            return [k](const JsonFields &f) { return shown(f.text(k)); };
        if (name == u"anyText")
            return [k](const JsonFields &f) { return shown(f.anyText(k)); };
        if (name == u"whole")
            return [k](const JsonFields &f) { return shown(f.whole(k)); };
        if (name == u"wholeValue")
            return [k](const JsonFields &f) { return shown(f.wholeValue(k)); };
        if (name == u"truncated")
            return [k](const JsonFields &f) { return shown(f.truncated(k)); };
        if (name == u"int32")
            return [k](const JsonFields &f) { return shown(f.int32(k)); };
        if (name == u"flag")
            return [k](const JsonFields &f) { return shown(f.flag(k)); };
        if (name == u"decimal")
            return [k](const JsonFields &f) { return shown(f.decimal(k)); };
        if (name == u"fields")
            return [k](const JsonFields &f) {
                // Steps into the nested object and reads its name. "-" would mean an object
                // without a name, "none" that k itself is absent.
                const auto inner = f.fields(k, "inner");
                return inner ? inner->text("name", QStringLiteral("-")) : QStringLiteral("none");
            };
        if (name == u"list") {
            // An element without n counts as -1, while an n of the wrong kind throws and so fails
            // the whole list.
            return [k](const JsonFields &f) {
                // Each element through the same reader, as records read their lists.
                const auto item = [](const auto &e) { return JsonFields(e, "item").truncated("n").value_or(-1); };
                QStringList out;
                // list hands out elements in the tree's own type, so the callback must be typed to
                // match. The "exact" member, which readerRules adds to the exact document only,
                // tells which tree is being read.
                const QList<qint64> items = f.has(QStringLiteral("exact"))
                                                ? f.list<qint64>(k, [&](const ExactJson &e) { return item(e); })
                                                : f.list<qint64>(k, [&](const QJsonValue &e) { return item(e); });
                for (qint64 n : items)
                    out << QString::number(n);
                return out.join(u',');
            };
        }
        // Ends the run, so a mistyped call name in a row can't pass unnoticed. qFatal doesn't
        // return, hence no return value after it.
        qFatal("no call %s", qPrintable(name));
    }

private Q_SLOTS:
    // Both parsers scan numbers by one grammar: what one refuses the other refuses, and the exact
    // tree says whether the number was written whole.
    void numberGrammar_data()
    {
        QTest::addColumn<QByteArray>("number");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("integer");
        QTest::newRow("zero") << QByteArray("0") << true << true;
        QTest::newRow("negative") << QByteArray("-12") << true << true;
        // Equal in value to 8, but not written whole; the integer column is about the spelling.
        QTest::newRow("fraction") << QByteArray("8.0") << true << false;
        QTest::newRow("exponent") << QByteArray("8e0") << true << false;
        QTest::newRow("signed exponent") << QByteArray("-1.5E-7") << true << false;
        // From here on the parsers must refuse the number. The integer column is then never
        // compared, because the parse throws first.
        QTest::newRow("leading zero") << QByteArray("01") << false << false;
        QTest::newRow("plus sign") << QByteArray("+1") << false << false;
        QTest::newRow("bare point") << QByteArray("1.") << false << false;
        QTest::newRow("point first") << QByteArray(".5") << false << false;
        QTest::newRow("empty exponent") << QByteArray("1e") << false << false;
        QTest::newRow("exponent sign only") << QByteArray("1e+") << false << false;
        QTest::newRow("minus alone") << QByteArray("-") << false << false;
        QTest::newRow("hex") << QByteArray("0x10") << false << false;
    }
    void numberGrammar()
    {
        QFETCH(QByteArray, number);
        QFETCH(bool, valid);
        QFETCH(bool, integer);
        // The brackets make the number an element of a small document, so that "1." or "-" is
        // followed by more input and not by the end of the text.
        const QByteArray doc = "[" + number + "]";
        QCOMPARE(OrderedJson::parse(doc).has_value(), valid);
        try {
            const ExactJson v = ExactJson::parse(doc.toStdString());
            // Reaching this line with an invalid number fails the row; the catch below covers a
            // valid number that was refused.
            QVERIFY(valid);
            QCOMPARE(v.array().front().is_number_integer(), integer);
            // The spelling must come back byte for byte, so "-1.5E-7" keeps its capital E and
            // "8.0" its zero.
            QCOMPARE(QByteArray::fromStdString(v.array().front().numberLexeme()), number);
        } catch (const JsonReadError &) {
            QVERIFY(!valid);
        }
    }

    // One reader, one set of rules over both trees. The two columns differ only where Qt's tree has
    // lost what was written: 8.0 comes back as 8, and a number's digits as a double's.
    void readerRules_data()
    {
        QTest::addColumn<QByteArray>("member"); // the JSON of "k"; empty for a missing key
        QTest::addColumn<QString>("call");
        QTest::addColumn<QString>("qt");
        QTest::addColumn<QString>("exact");
        QTest::newRow("text") << QByteArray(R"("x")") << "text"
                              << "x"
                              << "x";
        QTest::newRow("text, missing") << QByteArray() << "text"
                                       << "none"
                                       << "none";
        // A null member reads like a missing one, not like a member of the wrong kind.
        QTest::newRow("text, null") << QByteArray("null") << "text"
                                    << "none"
                                    << "none";
        QTest::newRow("text, number") << QByteArray("5") << "text"
                                      << "fail"
                                      << "fail";
        QTest::newRow("any text, number") << QByteArray("1e-7") << "anyText"
                                          << "1e-7"
                                          << "1e-7";
        // Qt's tree holds the double 100 and prints it without a fraction; the exact tree still
        // has the written digits.
        QTest::newRow("any text, 100.0") << QByteArray("100.0") << "anyText"
                                         << "100"
                                         << "100.0";
        QTest::newRow("any text, flag") << QByteArray("true") << "anyText"
                                        << "true"
                                        << "true";
        QTest::newRow("whole") << QByteArray("8") << "whole"
                               << "8"
                               << "8";
        // whole asks for a number written whole. Qt's tree can't tell 8.0 from 8 and accepts it,
        // the exact tree can and refuses.
        QTest::newRow("whole, 8.0") << QByteArray("8.0") << "whole"
                                    << "8"
                                    << "fail";
        QTest::newRow("whole, fraction") << QByteArray("8.5") << "whole"
                                         << "fail"
                                         << "fail";
        QTest::newRow("whole, text") << QByteArray(R"("8")") << "whole"
                                     << "fail"
                                     << "fail";
        // This is 2^64 - 1, above the signed 64-bit limit of 9223372036854775807, and must be
        // refused and not wrapped or rounded.
        QTest::newRow("whole, beyond 64 bits") << QByteArray("18446744073709551615") << "whole"
                                               << "fail"
                                               << "fail";
        // wholeValue looks at the value and not the spelling: 3e3 is 3000 and passes in both
        // trees, while 0.5 in the next row fails.
        QTest::newRow("whole value, exponent") << QByteArray("3e3") << "wholeValue"
                                               << "3000"
                                               << "3000";
        QTest::newRow("whole value, fraction") << QByteArray("0.5") << "wholeValue"
                                               << "fail"
                                               << "fail";
        QTest::newRow("whole value, text") << QByteArray(R"("0")") << "wholeValue"
                                           << "fail"
                                           << "fail";
        // The fraction is cut towards zero: -8.9 gives -8, where rounding down would give -9.
        QTest::newRow("truncated") << QByteArray("-8.9") << "truncated"
                                   << "-8"
                                   << "-8";
        // Far outside 64 bits. Casting such a double to an integer is undefined in C++, so the
        // range has to be checked before the cast.
        QTest::newRow("truncated, huge") << QByteArray("1e300") << "truncated"
                                         << "fail"
                                         << "fail";
        QTest::newRow("truncated, text") << QByteArray(R"("8")") << "truncated"
                                         << "fail"
                                         << "fail";
        // 2147483648 is 2^31, one more than an int32 can hold.
        QTest::newRow("int32, beyond") << QByteArray("2147483648") << "int32"
                                       << "fail"
                                       << "fail";
        QTest::newRow("flag") << QByteArray("false") << "flag"
                              << "false"
                              << "false";
        QTest::newRow("flag, number") << QByteArray("1") << "flag"
                                      << "fail"
                                      << "fail";
        // An amount may come as text with spaces around it; the trailing zero is not kept, so 1.50
        // shows as 1.5.
        QTest::newRow("decimal, text") << QByteArray(R"(" 1.50 ")") << "decimal"
                                       << "1.5"
                                       << "1.5";
        QTest::newRow("decimal, exponent") << QByteArray("1e-7") << "decimal"
                                           << "0.0000001"
                                           << "0.0000001";
        // Unlike text, whole and flag, decimal answers "none" for a value that is no amount, so
        // one odd amount doesn't fail the record.
        QTest::newRow("decimal, word") << QByteArray(R"("abc")") << "decimal"
                                       << "none"
                                       << "none";
        QTest::newRow("decimal, flag") << QByteArray("true") << "decimal"
                                       << "none"
                                       << "none";
        // A double keeps about 17 significant digits, so Qt's tree has already lost the final 1.
        // Amounts that need every digit must come through the exact tree.
        QTest::newRow("decimal, 22 digits") << QByteArray("0.1000000000000000000001") << "decimal"
                                            << "0.1"
                                            << "0.1000000000000000000001";
        QTest::newRow("fields") << QByteArray(R"({"name":"n"})") << "fields"
                                << "n"
                                << "n";
        QTest::newRow("fields, list") << QByteArray("[]") << "fields"
                                      << "fail"
                                      << "fail";
        // The elements go through truncated, so 2.7 is read as 2.
        QTest::newRow("list") << QByteArray(R"([{"n":1},{"n":2.7}])") << "list"
                              << "1,2"
                              << "1,2";
        QTest::newRow("list, object") << QByteArray("{}") << "list"
                                      << "fail"
                                      << "fail";
        // The n of the only element is text; the error passes out of list, and no shortened list
        // is returned.
        QTest::newRow("list, bad element") << QByteArray(R"([{"n":"1"}])") << "list"
                                           << "fail"
                                           << "fail";
    }
    void readerRules()
    {
        QFETCH(QByteArray, member);
        QFETCH(QString, call);
        QFETCH(QString, qt);
        QFETCH(QString, exact);
        const auto read = callNamed(call);
        // An empty member leaves the key out, giving {} for Qt's tree. With 8 the two documents
        // are {"k":8} and {"k":8,"exact":true}.
        const QByteArray inner = member.isEmpty() ? QByteArray() : R"("k":)" + member;
        const QByteArray qtDoc = "{" + inner + "}";
        QCOMPARE(outcome(read, JsonFields(QJsonDocument::fromJson(qtDoc).object(), "r")), qt);
        // The exact tree's record carries a marker so the list row knows which reader to hand it.
        const QByteArray exactDoc = "{" + inner + (inner.isEmpty() ? "" : ",") + R"("exact":true})";
        const ExactJson tree = ExactJson::parse(exactDoc.toStdString());
        QCOMPARE(outcome(read, JsonFields(tree, "r")), exact);
    }

    // Both trees write a string's escapes by one table.
    // What a screen shows for a value of any kind the service wrote (notification details, ids).
    void valueAsShownText_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("shown");
        QTest::newRow("text") << QByteArray("[\"a \\\"b\\\"\"]") << QStringLiteral("a \"b\"");
        QTest::newRow("whole") << QByteArray("[42]") << QStringLiteral("42");
        QTest::newRow("whole written with a fraction") << QByteArray("[8.0]") << QStringLiteral("8");
        // 2^53, the limit up to which a double holds each whole number exactly; the digits are
        // still written out in full here.
        QTest::newRow("largest exact whole") << QByteArray("[9007199254740992]") << QStringLiteral("9007199254740992");
        QTest::newRow("beyond 2^53") << QByteArray("[1e21]") << QStringLiteral("1e+21");
        QTest::newRow("fraction") << QByteArray("[0.5]") << QStringLiteral("0.5");
        // The exponent has no padding zero: 1e-7, not 1e-07.
        QTest::newRow("small fraction") << QByteArray("[1e-7]") << QStringLiteral("1e-7");
        QTest::newRow("negative") << QByteArray("[-12.25]") << QStringLiteral("-12.25");
        QTest::newRow("true") << QByteArray("[true]") << QStringLiteral("true");
        // Null is shown as empty text, not as the word null.
        QTest::newRow("null") << QByteArray("[null]") << QString();
        // Arrays and objects are shown as compact JSON, so the space after the comma goes.
        QTest::newRow("array") << QByteArray("[[1, \"x\"]]") << QStringLiteral("[1,\"x\"]");
        QTest::newRow("object") << QByteArray(R"([{"k": 1}])") << QStringLiteral(R"({"k":1})");
    }
    void valueAsShownText()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, shown);
        // The value sits in an array because QJsonDocument takes only an array or an object at the
        // top level.
        const QJsonValue value = QJsonDocument::fromJson(json).array().first();
        QCOMPARE(Json::valueText(value), shown);
    }

    void escapesWrittenAlike()
    {
        const QString text = QStringLiteral("a\"b\\c/\b\f\n\r\t\x01\x1f é");
        // One writer's output is parsed by the other tree and written again; equal bytes mean that
        // both escape the same characters in the same way.
        const QByteArray ordered = OrderedJson::string(text).toCompact();
        const QByteArray exact = QByteArray::fromStdString(ExactJson::parse(ordered.toStdString()).dump());
        QCOMPARE(exact, ordered);
        QCOMPARE(ordered, QByteArray("\"a\\\"b\\\\c/\\b\\f\\n\\r\\t\\u0001\\u001f \xc3\xa9\""));
        QCOMPARE(OrderedJson::parse(ordered)->toString(), text);
    }
};

QTEST_GUILESS_MAIN(TestCoreJson)
#include "tst_core_json.moc"
