/*
 * Times the wallet readers and Decimal on generated data, then feeds damaged JSON to the same
 * readers. tokensBody and historyBody build the response text; readTokensAndHistory reads it into
 * records, through the bare parse and through the JSON library's tree, while fuzzReaders shortens
 * it into seeds for mutate. Random generators have fixed seeds, so the order of values and edits
 * repeats from run to run. Speed goals are printed beside the figures, not asserted; the checks in
 * the timing test are on element counts.
 */
#include "bench_mode.h"
#include "core/money/decimal.h"
#include "core/network/api/wallet_api.h"
#include "core/network/models/wallet_dto.h"
#include "core/utils/wallet_formatter.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <ctime>

#include <nlohmann/json.hpp>

// Wallet reading and exact arithmetic. Goals: a 200-token × 10-network list plus a 1,000-row
// history page read in under 10 ms together; an 18-decimal comparison or addition well under 1 µs.
// fuzzReaders is a mutation loop over the readers and the amount parser: set WALLET_FUZZ_SECONDS
// to run it for longer than the default 2 s.
namespace {

QByteArray tokensBody()
{
    QByteArray b = R"({"code":0,"message":"ok","data":{"tokens":[)";
    for (int t = 0; t < 200; ++t) {
        if (t)
            b += ',';
        // Fees and limits come both as JSON strings and as bare numbers, so the timed read covers
        // both spellings.
        b += R"({"symbol":"TK)" + QByteArray::number(t) +
             R"(","display_name":"Token","decimals":18,"price_usdt":1.25,"is_stablecoin":false,)"
             R"("deposit_enabled":true,"withdraw_enabled":true,"purchase_enabled":true,"is_active":true,)"
             R"("sort_order":)" +
             QByteArray::number(t) + R"(,"icon_url":"https://x/i.png","networks":[)";
        for (int n = 0; n < 10; ++n) {
            if (n)
                b += ',';
            b += R"({"network":"net)" + QByteArray::number(n) +
                 R"(","withdraw_fee":"0.0012","min_withdraw":0.005,"min_deposit":"0.001"})";
        }
        b += "]}";
    }
    // Closes the tokens array, then data, then the envelope; each token has already closed its own
    // networks array and object.
    return b + "]}}";
}

QByteArray historyBody()
{
    QByteArray b = R"({"code":0,"message":"ok","data":{"list":[)";
    for (int i = 0; i < 1000; ++i) {
        if (i)
            b += ',';
        // The amount has 18 decimals and a sign, more digits than a double can hold, so the reader
        // is timed on values that need exact handling.
        b += R"({"id":)" + QByteArray::number(i) +
             R"(,"type":"withdraw","status":"completed","amount":"-12.345678901234567890","currency":"USDT",)"
             R"("token":"USDT","from":"TQn9Y2khEsLJW1ChVWFMSMeRDow5KcbLSE","to_address":"0xabcdef0123456789",)"
             R"("tx_hash":"0x9f2c41d7e8","network":"bsc","explorer_url":"https://x/tx","exchange_rate":1.0,)"
             R"("created_at":"2026-12-17T10:00:00Z"})";
    }
    return b + R"(],"total":5000,"page":1,"page_size":1000}})";
}

// Makes one to four random edits: overwrite a byte, remove up to eight, insert a piece, or cut off
// the tail. The body is taken by value, so the caller's seed stays intact for later rounds.
QByteArray mutate(QByteArray b, QRandomGenerator &rng)
{
    static const QByteArray pieces[] = {"1e999999999",  "NaN",  "Infinity", "-0",     "8.0",
                                        "\"6\"",        "null", "[]",       "{}",     "\xff",
                                        "\xe4\xb8\x80", "\"",   ",",        "1e-400", QByteArray(120, '9')};
    const int edits = 1 + int(rng.bounded(4));
    // A cut at position 0 leaves nothing, and bounded() needs a range above zero, so the loop
    // stops once the body is empty.
    for (int e = 0; e < edits && !b.isEmpty(); ++e) {
        const int at = int(rng.bounded(b.size()));
        switch (rng.bounded(4)) {
        case 0:
            b[at] = char(rng.bounded(256));
            break;
        case 1:
            b.remove(at, 1 + int(rng.bounded(8)));
            break;
        case 2:
            b.insert(at, pieces[rng.bounded(int(std::size(pieces)))]);
            break;
        default:
            b.truncate(at);
            break;
        }
    }
    return b;
}

double threadCpuMs()
{
    // This clock advances only while the calling thread runs, so work handed to another thread
    // would not show in the CPU figure.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

} // namespace

// Qt Test runs the private slots as separate tests; they share no members, so one can be run alone
// by name.
class BenchWallet : public QObject {
    Q_OBJECT
private slots:
    void readTokensAndHistory();
    void exactArithmetic();
    void fuzzReaders();
};

// Each figure is the median of several rounds, as wall time and as this thread's CPU time: on a
// shared machine the wall time also counts the time other programs held the core.
void BenchWallet::readTokensAndHistory()
{
    const QByteArray tokens = tokensBody();
    const QByteArray history = historyBody();
    struct Figure {
        double wallMs, cpuMs;
    };
    // Runs the callable 15 times. The wall timer starts before the CPU reading and stops after it,
    // so it encloses the same work.
    const auto measure = [](const auto &pair) {
        QList<double> wall, cpu;
        for (int i = 0; i < 15; ++i) {
            QElapsedTimer t;
            t.start();
            const double cpu0 = threadCpuMs();
            pair();
            cpu << threadCpuMs() - cpu0;
            wall << double(t.nsecsElapsed()) / 1e6;
        }
        // The two lists are sorted separately, so the medians (index 7 of 15) may come from
        // different rounds.
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        return Figure{wall.at(wall.size() / 2), cpu.at(cpu.size() / 2)};
    };
    qint64 count = 0;
    const Figure read = measure([&] {
        count += ApiResponse<TokensResponse>::fromBody(tokens, &TokensResponse::fromJson).data->tokens.size();
        count +=
            ApiResponse<TransactionsResponse>::fromBody(history, &TransactionsResponse::fromJson).data->list.size();
    });
    // Each round reads 200 tokens and 1,000 rows, so 15 rounds give 18,000. A reader that dropped
    // rows would look fast but fail here. The 15 must match the round count in measure.
    QCOMPARE(count, qint64(15) * 1200);
    const Figure parse = measure([&] {
        (void)WalletJson::parseBody(tokens);
        (void)WalletJson::parseBody(history);
    });
    size_t members = 0;
    const Figure library = measure([&] {
        members += nlohmann::json::parse(tokens.constBegin(), tokens.constEnd()).size();
        members += nlohmann::json::parse(history.constBegin(), history.constEnd()).size();
    });
    // size() on a parsed object counts its top-level keys: code, message and data, so 3 + 3 per
    // round and 90 in all.
    QCOMPARE(members, size_t(15) * 6);
    qInfo("tokens (%lld KB) + history (%lld KB) read: %.2f ms per pair, %.2f ms CPU (goal <= 10 ms)",
          qint64(tokens.size() / 1024), qint64(history.size() / 1024), read.wallMs, read.cpuMs);
    // Bytes / 1e3 / ms equals MB per second: 1,000,000 bytes in 5 ms gives 200 MB/s.
    qInfo("of which the JSON parse alone: %.2f ms, %.2f ms CPU (%.0f MB/s)", parse.wallMs, parse.cpuMs,
          double(tokens.size() + history.size()) / 1e3 / parse.cpuMs);
    qInfo("(the JSON library's own tree for the same pair: %.2f ms, %.2f ms CPU; the whole read takes %.2f of it)",
          library.wallMs, library.cpuMs, read.cpuMs / library.cpuMs);
    QBENCHMARK
    {
        (void)ApiResponse<TokensResponse>::fromBody(tokens, &TokensResponse::fromJson);
        (void)ApiResponse<TransactionsResponse>::fromBody(history, &TransactionsResponse::fromJson);
    }
}

void BenchWallet::exactArithmetic()
{
    using money::Decimal;
    QList<Decimal> values;
    QRandomGenerator rng(42);
    // The fraction is padded on the left to 18 digits; without that a drawn 5 would read as .5
    // instead of 0.000000000000000005.
    for (int i = 0; i < 1024; ++i)
        values.append(*Decimal::parse(
            QStringLiteral("%1.%2")
                .arg(rng.bounded(1000000))
                .arg(QString::number(rng.generate64() % 1000000000000000000ULL).rightJustified(18, u'0'))));
    QElapsedTimer t;
    t.start();
    Decimal sum;
    int less = 0;
    const int n = 1000000;
    for (int i = 0; i < n; ++i) {
        const Decimal &a = values[i & 1023];
        // The mask keeps the index inside the 1,024 values, which works because that is a power of
        // two. The two indexes differ by 6i + 3, an odd number, so a value is never compared with
        // itself; for i = 1 they are 1 and 10.
        const Decimal &b = values[(i * 7 + 3) & 1023];
        less += a < b;
        sum = a + b;
    }
    // Covers both operations of a round plus the loop itself, hence a printed goal of twice 1 µs.
    // Printing less and sum also gives the loop's results a use.
    const double ns = double(t.nsecsElapsed()) / n;
    // Each alone should stay well under 1 us.
    qInfo("one comparison + one addition of 18-decimal amounts: %.0f ns (goal < 2000 ns; %d less, last sum %s)", ns,
          less, qPrintable(sum.toString()));
}

void BenchWallet::fuzzReaders()
{
    // An unset, non-numeric or non-positive variable falls through to the BenchMode choice.
    const int seconds = qEnvironmentVariableIntValue("WALLET_FUZZ_SECONDS") > 0
                            ? qEnvironmentVariableIntValue("WALLET_FUZZ_SECONDS")
                            : BenchMode::pick(2, 1);
    // One seed for each of the five readers below. The long bodies are cut by byte count to keep a
    // round cheap.
    const QList<QByteArray> seeds = {
        tokensBody().left(2000) + "]}]}}",
        historyBody().left(1500) + "]}}",
        R"({"code":0,"data":{"balances":[{"token":"USDT","balance":"1.5","available":"1.25","decimals":6}],"total_assets_usdt":"1"}})",
        R"({"code":0,"data":{"fee_amount":"3.5","fee_token":"USDT","slow":{"fee_amount":2.8,"fee_token":"USDT"}}})",
        R"({"code":0,"data":{"addresses":[{"id":1,"address":"T1","label":"x","network":"tron","token":"USDT"}]}})",
    };
    QRandomGenerator rng(7);
    QElapsedTimer t;
    t.start();
    qint64 runs = 0, readable = 0;
    while (t.elapsed() < seconds * 1000) {
        const QByteArray body = mutate(seeds[int(rng.bounded(int(seeds.size())))], rng);
        // Every body goes to all five readers, so most calls also see another endpoint's shape.
        // The first JsonReadError skips the remaining readers and the readable count; other
        // exception types are not caught here.
        try {
            const auto b = ApiResponse<BalanceResponse>::fromBody(body, &BalanceResponse::fromJson);
            const auto tk = ApiResponse<TokensResponse>::fromBody(body, &TokensResponse::fromJson);
            const auto h = ApiResponse<TransactionsResponse>::fromBody(body, &TransactionsResponse::fromJson);
            const auto f = ApiResponse<EstimateFeeResponse>::fromBody(body, &EstimateFeeResponse::fromJson);
            const auto a = ApiResponse<AddressListResponse>::fromBody(body, &AddressListResponse::fromJson);
            // A body can be read without an error and still carry no data, so the optional is
            // checked before its rows are formatted.
            if (b.data)
                for (const TokenBalance &row : b.data->balances)
                    (void)WalletFormat::formatAmount(row.available, 2);
            ++readable;
        } catch (const JsonReadError &) {
        }
        // Takes up to 40 bytes from a random offset; the + 1 keeps the range above zero for an
        // empty body. The cut may split a UTF-8 character, which fromUtf8 replaces. The
        // formatter's second argument then runs from -1 to 8. These calls sit outside the try, so
        // they are expected not to throw.
        const QString text = QString::fromUtf8(body.mid(int(rng.bounded(body.size() + 1)), 40));
        (void)money::Decimal::parse(text);
        (void)WalletFormat::formatAmount(text, int(rng.bounded(10)) - 1);
        ++runs;
    }
    qInfo("fuzzed %lld bodies in %d s, %lld fully readable, no crash", runs, seconds, readable);
}

// No GUI application is created, as these tests open no window.
QTEST_GUILESS_MAIN(BenchWallet)
#include "bench_wallet.moc"
