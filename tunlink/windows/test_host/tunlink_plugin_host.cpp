// A tiny Windows host for the plug-in DLL: loads it, registers it over a registrar of its own and
// calls the "tunlink" channel as the embedding would. Prints one line per check and the version
// text it got; the exit code is the number of failed checks.
//
//   tunlink_plugin_host.exe <path of tunlink_plugin.dll> <expected version text>

#include "embedding/plugin_host_api.h"
#include "embedding/standard_method_codec.h"

#include <windows.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

using embedding::Bytes;
using embedding::EncodableMap;
using embedding::EncodableValue;
using embedding::StandardMethodCodec;

// Completes the type that the C contract leaves opaque, so it must stay in the global namespace.
// Replies are collected in a list, which lets the checks notice a missing or repeated answer.
struct OrvaReplyHandle {
    std::vector<Bytes> replies;
};

namespace {

// The state behind the registrar's callbacks, which get its address back as their first argument.
struct Host {
    struct Slot {
        OrvaMessageHandler handler;
        void *data;
    };
    std::map<std::string, Slot> channels;
    OrvaRegistrarDestroyed destroyed = nullptr;
    void *destroyedData = nullptr;
};

int failures = 0;

void check(bool ok, const std::string &what)
{
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok)
        ++failures;
}

// The reply handle lives on this stack frame, so the handler has to answer before it returns. An
// unregistered channel yields an empty list, which differs from a list holding one empty reply.
std::vector<Bytes> send(Host &host, const Bytes &message)
{
    OrvaReplyHandle reply;
    auto it = host.channels.find("tunlink");
    if (it != host.channels.end())
        it->second.handler(it->second.data, message.data(), message.size(), &reply);
    return reply.replies;
}

std::vector<Bytes> call(Host &host, const std::string &method, const EncodableValue &arguments = {})
{
    return send(host, StandardMethodCodec::encodeMethodCall({method, arguments}));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <tunlink_plugin.dll> <expected version text>\n", argv[0]);
        // Setup failures exit with 100 to 102, clear of the failure counts that the few checks
        // below can reach.
        return 100;
    }
    HMODULE library = LoadLibraryA(argv[1]);
    if (!library) {
        std::fprintf(stderr, "cannot load %s (error %lu)\n", argv[1], GetLastError());
        return 101;
    }
    using Register = void (*)(OrvaPluginRegistrarRef);
    auto registerPlugin = reinterpret_cast<Register>(
        reinterpret_cast<void *>(GetProcAddress(library, "TunlinkPluginCApiRegisterWithRegistrar")));
    if (!registerPlugin) {
        std::fprintf(stderr, "no registration export\n");
        return 102;
    }

    // Both objects stay alive until main returns, since the plug-in side keeps the registrar's
    // address and calls through it after registration.
    Host host;
    OrvaPluginRegistrar registrar{};
    registrar.structSize = sizeof registrar;
    registrar.host = &host;
    registrar.setMessageHandler = [](void *h, const char *channel, OrvaMessageHandler handler, void *data) {
        auto *self = static_cast<Host *>(h);
        if (handler)
            self->channels[channel] = {handler, data};
        else
            self->channels.erase(channel);
    };
    registrar.sendReply = [](void *, OrvaReplyHandle *reply, const uint8_t *data, size_t size) {
        // An empty reply still adds an entry, which is how "not implemented" can be told from no
        // answer at all.
        reply->replies.emplace_back(data, data + size);
    };
    registrar.setDestructionHandler = [](void *h, OrvaRegistrarDestroyed callback, void *data) {
        static_cast<Host *>(h)->destroyed = callback;
        static_cast<Host *>(h)->destroyedData = data;
    };
    registerPlugin(&registrar);
    check(host.channels.size() == 1 && host.channels.count("tunlink") == 1, "registers the \"tunlink\" channel");

    const auto version = call(host, "getPlatformVersion");
    // Stays in place unless there is exactly one reply and it is a success envelope holding text,
    // so other outcomes show up in the printed line and the comparison.
    std::string text = "(no text)";
    if (version.size() == 1) {
        auto envelope = StandardMethodCodec::decodeEnvelope(version[0].data(), version[0].size());
        if (envelope && envelope->success && std::holds_alternative<std::string>(envelope->value))
            text = std::get<std::string>(envelope->value);
    }
    std::printf("version text: \"%s\"\n", text.c_str());
    check(text == argv[2], std::string("getPlatformVersion answers \"") + argv[2] + "\"");

    // Whole reply lists are compared, so a check passes only with exactly one reply of exactly
    // these bytes: 00 for success, then 01 for true.
    const std::vector<Bytes> yes{StandardMethodCodec::encodeSuccessEnvelope(true)};
    const std::vector<Bytes> notImplemented{Bytes{}};
    check(call(host, "start", EncodableMap{{"config", "{}"}}) == yes, "start answers true");
    check(call(host, "stop") == yes, "stop answers true");
    check(call(host, "getVPNPermission") == yes, "getVPNPermission answers true");
    check(call(host, "GetPlatformVersion") == notImplemented, "a name in another case is not implemented");
    check(call(host, "start ") == notImplemented, "a longer name is not implemented");
    // No value has the tag 9, so decoding fails and the dropped reply object sends the empty
    // answer.
    check(send(host, Bytes{0x09}) == notImplemented, "an unreadable call is answered empty");

    // Must come before FreeLibrary, because the callback is code inside the library. It also needs
    // the host and registrar still alive, as plug-in objects are destroyed during it.
    if (host.destroyed)
        host.destroyed(host.destroyedData);
    check(host.destroyed != nullptr, "asks to hear of the registrar's end");
    FreeLibrary(library);
    return failures;
}
