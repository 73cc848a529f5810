#pragma once

// The plain C contract between the host that embeds the UI and a native plug-in library. The host
// owns one registrar per plug-in and passes its address to the plug-in's registration export; the
// plug-in reaches the host's messenger only through the function pointers below, so a plug-in
// built by another compiler (or for another C++ runtime) still speaks to the host.
//
// Messages are bytes in the standard method codec (standard_method_codec.h). The host delivers
// calls on its platform thread, one at a time.

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// One pending answer, owned by the host; answered exactly once through sendReply.
typedef struct OrvaReplyHandle OrvaReplyHandle;

typedef void (*OrvaMessageHandler)(void *userData, const uint8_t *message, size_t size, OrvaReplyHandle *reply);
typedef void (*OrvaRegistrarDestroyed)(void *userData);

typedef struct OrvaPluginRegistrar {
    // sizeof(OrvaPluginRegistrar) as the host was built with; a plug-in refuses a smaller one.
    uint32_t structSize;
    void *host;
    // Installs the handler of a named channel, replacing any earlier one; a null handler removes it.
    // A channel without a handler answers every message with an empty reply.
    void (*setMessageHandler)(void *host, const char *channel, OrvaMessageHandler handler, void *userData);
    // An empty reply (size 0) means "not implemented".
    void (*sendReply)(void *host, OrvaReplyHandle *reply, const uint8_t *data, size_t size);
    // Called once when the registrar goes away (engine shutdown). After it the host calls no handler
    // that was installed through this registrar.
    void (*setDestructionHandler)(void *host, OrvaRegistrarDestroyed callback, void *userData);
} OrvaPluginRegistrar;

// The opaque handle a plug-in's registration export receives.
typedef OrvaPluginRegistrar *OrvaPluginRegistrarRef;

#ifdef __cplusplus
}
#endif
