// The tunlink plug-in library as a host sees it: loaded with QLibrary, registered through its one
// export over a host registrar of this test, and called message by message in the standard method
// codec. The version table and the codec are also checked as plain functions.

#include "embedding/plugin_host_api.h"
#include "embedding/standard_method_codec.h"
#include "platform_version.h"

#include <QLibrary>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <map>
#include <string>
#include <vector>

using embedding::Bytes;
using embedding::EncodableList;
using embedding::EncodableMap;
using embedding::EncodableValue;
using embedding::MethodCall;
using embedding::StandardMethodCodec;

// Must stand at global scope, because the host API names this type in its callback signatures and
// one inside the unnamed namespace below would be a different type. A vector rather than a single
// slot lets a test tell silence (size 0) and a double answer (size 2) from the one reply it
// expects.
struct OrvaReplyHandle {
    std::vector<Bytes> replies;
};

namespace {

// A host with one registrar: remembers the plug-in's channel handlers and collects every reply.
class TestHost final {
public:
    // The callbacks are lambdas without captures, since only those convert to plain function
    // pointers. They reach this object through the host pointer they are handed back.
    TestHost()
    {
        // The size tells the plug-in how much of the struct this host knows;
        // refusesAMissingOrOlderRegistrar shortens it to play an older host.
        m_registrar.structSize = sizeof(OrvaPluginRegistrar);
        // Keeps the address of this object, so a TestHost must stay where it was built and not be
        // copied or moved after registration.
        m_registrar.host = this;
        m_registrar.setMessageHandler = [](void *host, const char *channel, OrvaMessageHandler handler, void *data) {
            auto &channels = static_cast<TestHost *>(host)->m_channels;
            // A null handler removes the channel. Setting a channel a second time replaces its
            // slot, so there is at most one handler per name.
            if (handler)
                channels[channel] = {handler, data};
            else
                channels.erase(channel);
        };
        // Copies the bytes, so the plug-in's buffer has to last only for the call. A reply of size
        // 0 still adds an entry, an empty one, which is how "not implemented" shows up.
        m_registrar.sendReply = [](void *, OrvaReplyHandle *reply, const uint8_t *data, size_t size) {
            reply->replies.emplace_back(data, data + size);
        };
        // One slot only: a later call replaces the earlier callback, while the counter keeps the
        // total over the life of the host.
        m_registrar.setDestructionHandler = [](void *host, OrvaRegistrarDestroyed callback, void *data) {
            auto *self = static_cast<TestHost *>(host);
            self->m_destroyed = callback;
            self->m_destroyedData = data;
            ++self->destructionHandlersSet;
        };
    }
    // Tells the plug-in while the registrar and the channel map still exist, as members are
    // destroyed only after this body has run.
    ~TestHost() { destroy(); }

    OrvaPluginRegistrarRef handle() { return &m_registrar; }
    std::vector<std::string> channels() const
    {
        std::vector<std::string> names;
        for (const auto &[name, slot] : m_channels)
            names.push_back(name);
        return names;
    }

    // Every reply the plug-in sent to this one message.
    std::vector<Bytes> send(const std::string &channel, const Bytes &message)
    {
        // Lives on the stack of this call, so a handler has to answer before it returns for its
        // reply to be collected.
        OrvaReplyHandle reply;
        auto it = m_channels.find(channel);
        // A channel without a handler counts as one empty answer, the same result as an unknown
        // method name.
        if (it == m_channels.end())
            reply.replies.emplace_back();
        else
            it->second.handler(it->second.data, message.data(), message.size(), &reply);
        return reply.replies;
    }

    // Engine shutdown: the registrar goes, and with it every handler.
    void destroy()
    {
        // The plug-in is called before the channels are cleared, so it may still unset its handler
        // through the registrar. The check covers a host that never got a callback.
        if (m_destroyed)
            m_destroyed(m_destroyedData);
        // Makes a second destroy() a no-op. That matters when a test calls it by hand and the
        // destructor follows, unless a new registration has set a callback in between.
        m_destroyed = nullptr;
        m_channels.clear();
    }

    int destructionHandlersSet = 0;

private:
    // The data pointer belongs to the plug-in; the host only passes it back with each message.
    struct Slot {
        OrvaMessageHandler handler;
        void *data;
    };
    // The braces zero every field, so whatever the constructor does not set is null rather than
    // garbage.
    OrvaPluginRegistrar m_registrar{};
    std::map<std::string, Slot> m_channels;
    OrvaRegistrarDestroyed m_destroyed = nullptr;
    void *m_destroyedData = nullptr;
};

// fromHex skips characters that are not hex digits, so the tables may group bytes with blanks: "05
// 04000000" gives five bytes.
Bytes bytes(const QByteArray &hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return Bytes(raw.begin(), raw.end());
}

// Lower-case digits with one blank between bytes; the expected strings in the codec tests must be
// written in exactly that form.
QByteArray hex(const Bytes &data)
{
    return QByteArray(reinterpret_cast<const char *>(data.data()), qsizetype(data.size())).toHex(' ');
}

// Wraps from the inside out: 0 gives the empty value, 2 gives a list holding a list holding the
// empty value.
EncodableValue nested(int lists)
{
    EncodableValue value;
    for (int i = 0; i < lists; ++i)
        value = EncodableList{value};
    return value;
}

// The wire form of nested(), written by hand so that it can go past the depth the codec accepts.
// Each level is tag 06 and a four-byte little-endian count of 1, and the innermost value is 00, so
// two levels take 11 bytes.
Bytes nestedBytes(int lists)
{
    return bytes(QByteArray("0601000000").repeated(lists) + "00");
}

} // namespace

// A data-table cell: the recursive variant itself trips QMetaType's comparison probing.
struct Value {
    EncodableValue v;
};
Q_DECLARE_METATYPE(Value)
Q_DECLARE_METATYPE(Bytes)

class TestTunlinkPlugin final : public QObject {
    Q_OBJECT

    using Register = void (*)(OrvaPluginRegistrarRef);
    QLibrary m_library{QStringLiteral(TUNLINK_PLUGIN_PATH)};
    Register m_register = nullptr;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(m_library.load(), qPrintable(m_library.errorString()));
        // resolve() returns an untyped function pointer, so nothing checks this cast: Register has
        // to match the exported function's real signature. If this function fails, Qt Test runs
        // none of the tests.
        m_register = reinterpret_cast<Register>(m_library.resolve("TunlinkPluginCApiRegisterWithRegistrar"));
        QVERIFY(m_register);
    }

    // Both builds of the library: the native one (ELF dynamic symbols) and, where the cross compiler is
    // installed, the Windows DLL (its export table).
    void exportsOnlyTheRegistrationFunction_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("exportTable");
        // findExecutable returns an empty string when the tool is not found, which the test turns
        // into a skip.
        QTest::newRow("native") << QStandardPaths::findExecutable(QStringLiteral("nm"))
                                << QStringList{"-D", "--defined-only", m_library.fileName()} << false;
#ifdef TUNLINK_PLUGIN_WINDOWS_DLL
        QTest::newRow("Windows DLL") << QStringLiteral(TUNLINK_MINGW_OBJDUMP)
                                     << QStringList{"-p", QStringLiteral(TUNLINK_PLUGIN_WINDOWS_DLL)} << true;
#endif
    }

    void exportsOnlyTheRegistrationFunction()
    {
        QFETCH(QString, tool);
        QFETCH(QStringList, arguments);
        QFETCH(bool, exportTable);
        if (tool.isEmpty())
            QSKIP("nm is not installed");

        QProcess process;
        process.start(tool, arguments);
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split('\n');
        if (exportTable) {
            // "[Ordinal/Name Pointer] Table" and then one "[   n] Name" line per export, up to a blank line.
            const qsizetype table = lines.indexOf(QStringLiteral("[Ordinal/Name Pointer] Table"));
            QVERIFY2(table >= 0, "the DLL has no export table");
            lines = lines.mid(table + 1);
            // The first empty line ends the table. Without one indexOf gives -1, and mid(0, -1)
            // keeps all the remaining lines.
            lines = lines.mid(0, lines.indexOf(QString()));
        }
        QStringList names;
        // The name is the last word in both formats: "[   0] Name" splits into "[", "0]" and
        // "Name", and an nm line ends with the symbol after its address and type.
        for (const QString &line : lines) {
            if (!line.trimmed().isEmpty())
                names << line.split(' ', Qt::SkipEmptyParts).last();
        }
        // Compares the whole list, so an additional export fails the test just as a missing one
        // does.
        QCOMPARE(names, QStringList{QStringLiteral("TunlinkPluginCApiRegisterWithRegistrar")});
    }

    void registersTheTunlinkChannelPerRegistrar()
    {
        TestHost first;
        TestHost second;
        m_register(first.handle());
        m_register(second.handle());
        QCOMPARE(first.channels(), std::vector<std::string>{"tunlink"});
        QCOMPARE(second.channels(), std::vector<std::string>{"tunlink"});
        QCOMPARE(first.destructionHandlersSet, 1);

        // After engine shutdown the handle's wrapper is gone: a new engine that happens to reuse the
        // handle gets a fresh one, not the dead registrar's.
        first.destroy();
        // Shutting down the first host must leave the second one's handler working, so its state
        // cannot be shared between registrars.
        QCOMPARE(second.send("tunlink", StandardMethodCodec::encodeMethodCall({"start", {}})),
                 std::vector<Bytes>{StandardMethodCodec::encodeSuccessEnvelope(true)});
        m_register(first.handle());
        // destroy() does not reset the counter, so 2 means that registering the same address again
        // set a second destruction handler.
        QCOMPARE(first.destructionHandlersSet, 2);
        QCOMPARE(first.send("tunlink", StandardMethodCodec::encodeMethodCall({"stop", {}})),
                 std::vector<Bytes>{StandardMethodCodec::encodeSuccessEnvelope(true)});
    }

    void refusesAMissingOrOlderRegistrar()
    {
        m_register(nullptr);
        TestHost older;
        // One pointer short of the full struct. The plug-in has to see this before it calls
        // anything, so neither a channel nor a destruction handler may appear.
        older.handle()->structSize = sizeof(OrvaPluginRegistrar) - sizeof(void *);
        m_register(older.handle());
        QVERIFY(older.channels().empty());
        QCOMPARE(older.destructionHandlersSet, 0);
    }

    void answers_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<Value>("arguments");
        QTest::addColumn<Bytes>("reply");

        const Bytes yes = StandardMethodCodec::encodeSuccessEnvelope(true);
        // Zero bytes, not an error envelope, which would start with 01.
        const Bytes notImplemented;
        // This host is not Windows: the probe confirms no version and the text keeps its trailing blank.
        QTest::newRow("platform version")
            << QByteArray("getPlatformVersion") << Value{} << StandardMethodCodec::encodeSuccessEnvelope("Windows ");
        QTest::newRow("start") << QByteArray("start") << Value{} << yes;
        QTest::newRow("start with a configuration")
            << QByteArray("start") << Value{EncodableValue(EncodableMap{{"config", "{\"inbounds\":[]}"}})} << yes;
        // The arguments have no say in the result here: a list where none is expected still gets
        // the plain success reply.
        QTest::newRow("stop with odd arguments")
            << QByteArray("stop") << Value{EncodableValue(EncodableList{1, 2.5})} << yes;
        QTest::newRow("permission") << QByteArray("getVPNPermission") << Value{EncodableValue(false)} << yes;

        // From here on the names are near misses. Matching must be exact in case, length and
        // content.
        QTest::newRow("case differs") << QByteArray("GetPlatformVersion") << Value{} << notImplemented;
        QTest::newRow("permission, other case") << QByteArray("getVpnPermission") << Value{} << notImplemented;
        QTest::newRow("trailing blank") << QByteArray("start ") << Value{} << notImplemented;
        QTest::newRow("extra characters") << QByteArray("stopped") << Value{} << notImplemented;
        // The explicit length keeps the NUL as a fifth byte, which a comparison of C strings would
        // drop and take for "stop".
        QTest::newRow("trailing NUL") << QByteArray("stop\0", 5) << Value{} << notImplemented;
        QTest::newRow("prefix only") << QByteArray("getPlatform") << Value{} << notImplemented;
        QTest::newRow("empty name") << QByteArray() << Value{} << notImplemented;
        QTest::newRow("client-side method") << QByteArray("isConnected") << Value{} << notImplemented;
    }

    void answers()
    {
        QFETCH(QByteArray, method);
        QFETCH(Value, arguments);
        QFETCH(Bytes, reply);

        TestHost host;
        m_register(host.handle());
        const MethodCall call{method.toStdString(), arguments.v};
        // Comparing against a vector of one also proves that the plug-in answered exactly once.
        QCOMPARE(host.send("tunlink", StandardMethodCodec::encodeMethodCall(call)), std::vector<Bytes>{reply});
    }

    // A message that is no method call gets one empty answer, never a crash or silence.
    void answersUnreadableCallsEmpty_data()
    {
        QTest::addColumn<Bytes>("message");
        QTest::newRow("empty") << Bytes{};
        QTest::newRow("unknown tag") << bytes("09");
        // Well formed as values, the integer 1 and then the empty value, but a method name has to
        // be text.
        QTest::newRow("name is a number") << bytes("03 0100000000000000 00");
        // The length is little-endian 0x7fffffff, or 2147483647, with only two bytes behind it.
        QTest::newRow("name longer than the message") << bytes("05 ffffff7f 7374");
        QTest::newRow("no arguments") << bytes("05 04000000 73746f70");
        // "stop" with empty arguments would be valid; the one spare byte must spoil it, so the
        // decoder has to check that it reached the end.
        QTest::newRow("bytes after the arguments") << bytes("05 04000000 73746f70 00 00");
        // Claims 4294967295 elements with no byte left, so the count cannot be believed before
        // memory is set aside for it.
        QTest::newRow("list count beyond the message") << bytes("05 04000000 73746f70 06 ffffffff");
        Bytes deep = bytes("05 04000000 73746f70");
        // One level past the limit. The limit itself is still allowed, as the "deepest nesting"
        // row of codecWireForm shows.
        const Bytes tooDeep = nestedBytes(StandardMethodCodec::maxDepth + 1);
        deep.insert(deep.end(), tooDeep.begin(), tooDeep.end());
        QTest::newRow("arguments nested too deep") << deep;
    }

    void answersUnreadableCallsEmpty()
    {
        QFETCH(Bytes, message);
        TestHost host;
        m_register(host.handle());
        QCOMPARE(host.send("tunlink", message), std::vector<Bytes>{Bytes{}});
    }

    void versionText_data()
    {
        QTest::addColumn<unsigned>("major");
        QTest::addColumn<unsigned>("minor");
        QTest::addColumn<QString>("text");
        // The versions probed, in order, which shows that the search runs from newest to oldest
        // and stops at the first yes.
        QTest::addColumn<QStringList>("asked");

        const QStringList all{"10.0", "6.2", "6.1"};
        QTest::newRow("Windows 11") << 10u << 0u << QString("Windows 10+") << QStringList{"10.0"};
        // For 6.3 the question 10.0 gets no and 6.2 gets yes because 3 >= 2, so 6.1 is not asked.
        QTest::newRow("Windows 8.1") << 6u << 3u << QString("Windows 8") << QStringList{"10.0", "6.2"};
        QTest::newRow("Windows 8") << 6u << 2u << QString("Windows 8") << QStringList{"10.0", "6.2"};
        QTest::newRow("Windows 7") << 6u << 1u << QString("Windows 7") << all;
        // All three questions get no, which leaves the bare prefix with its trailing blank.
        QTest::newRow("Vista") << 6u << 0u << QString("Windows ") << all;
        QTest::newRow("XP") << 5u << 1u << QString("Windows ") << all;
    }

    void versionText()
    {
        QFETCH(unsigned, major);
        QFETCH(unsigned, minor);
        QFETCH(QString, text);
        QFETCH(QStringList, asked);

        QStringList questions;
        // Stands in for the system probe and answers "at least this version". The major number
        // decides first: 5.1 fails against 6.1 although the minor numbers are equal.
        const auto running = [&](unsigned wantMajor, unsigned wantMinor) {
            questions << QStringLiteral("%1.%2").arg(wantMajor).arg(wantMinor);
            return major > wantMajor || (major == wantMajor && minor >= wantMinor);
        };
        QCOMPARE(QString::fromStdString(tunlink::platformVersionText(running)), text);
        QCOMPARE(questions, asked);
    }

    // The wire form both ends of a channel rely on, byte for byte.
    void codecWireForm_data()
    {
        QTest::addColumn<Value>("value");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("none") << Value{} << QByteArray("00");
        QTest::newRow("true") << Value{EncodableValue(true)} << QByteArray("01");
        QTest::newRow("false") << Value{EncodableValue(false)} << QByteArray("02");
        // Integers always take eight bytes, little-endian two's complement, even when the C++
        // value is a plain int.
        QTest::newRow("-2") << Value{EncodableValue(-2)} << QByteArray("03 fe ff ff ff ff ff ff ff");
        QTest::newRow("1.0") << Value{EncodableValue(1.0)} << QByteArray("04 00 00 00 00 00 00 f0 3f");
        // The length counts bytes, not characters: two letters, three bytes, because the second
        // one takes two in UTF-8.
        QTest::newRow("text, UTF-8") << Value{EncodableValue("Vĩ")} << QByteArray("05 03 00 00 00 56 c4 a9");
        // The "" literal must arrive as text of length 0 and not as a boolean, to which a C string
        // pointer would also convert.
        QTest::newRow("list") << Value{EncodableValue(EncodableList{true, ""})}
                              << QByteArray("06 02 00 00 00 01 05 00 00 00 00");
        QTest::newRow("map keeps order") << Value{EncodableValue(EncodableMap{{"b", 1}, {2, EncodableValue()}})}
                                         << QByteArray("07 02 00 00 00 05 01 00 00 00 62 03 01 00 00 00 00 00 00 00 "
                                                       "03 02 00 00 00 00 00 00 00 00");
        // The empty wire column switches off the byte comparison, so this row checks only the
        // round trip.
        QTest::newRow("deepest nesting") << Value{nested(StandardMethodCodec::maxDepth)} << QByteArray();
    }

    void codecWireForm()
    {
        QFETCH(Value, value);
        QFETCH(QByteArray, wire);

        Bytes encoded;
        StandardMethodCodec::writeValue(encoded, value.v);
        if (!wire.isEmpty())
            QCOMPARE(hex(encoded), wire);
        const auto decoded = StandardMethodCodec::decodeValue(encoded.data(), encoded.size());
        QVERIFY(decoded);
        QVERIFY(*decoded == value.v);
    }

    void codecEnvelopes()
    {
        QCOMPARE(hex(StandardMethodCodec::encodeSuccessEnvelope(true)), QByteArray("00 01"));
        const Bytes error = StandardMethodCodec::encodeErrorEnvelope("unimplemented", std::nullopt, 7);
        // Flag 01, the code as text (0d is its 13 letters), 00 for the absent message, then the
        // details as the integer 7.
        QCOMPARE(hex(error), QByteArray("01 05 0d 00 00 00 75 6e 69 6d 70 6c 65 6d 65 6e 74 65 64 00 "
                                        "03 07 00 00 00 00 00 00 00"));
        const auto decoded = StandardMethodCodec::decodeEnvelope(error.data(), error.size());
        QVERIFY(decoded);
        QVERIFY(*decoded == (embedding::MethodEnvelope{false, 7, "unimplemented", std::nullopt}));
        // In order: nothing at all, an unknown flag, a byte after the value, a number as the error
        // code, and true where the message has to be text or empty.
        for (const QByteArray &bad :
             {QByteArray(), QByteArray("02 00"), QByteArray("00 01 01"),
              QByteArray("01 03 00 00 00 00 00 00 00 00 00 00"), QByteArray("01 05 00 00 00 00 01 00")}) {
            const Bytes b = bytes(bad);
            QVERIFY2(!StandardMethodCodec::decodeEnvelope(b.data(), b.size()), bad.constData());
        }
    }
};

// No window is made here, so a core application is enough and the test needs no display.
QTEST_GUILESS_MAIN(TestTunlinkPlugin)
#include "tst_tunlink_plugin.moc"
