// Marks what the SDK runtime library exports. The module is built with hidden
// visibility; the runtime's entry points stay visible so that the module and
// the host bind to the one shared copy (one registry, one session per process).
#pragma once

#define HOST_SDK_API __attribute__((visibility("default")))
