/*
 * Routes the kit's AllocatePlugin call to whatever allocator the running test installed.
 */
#include "TestPlugin.h"

namespace kittest {
std::function<Plugin*(SPPluginRef)> gAllocatePlugin;
}

Plugin* AllocatePlugin(SPPluginRef pluginRef) {
    return kittest::gAllocatePlugin ? kittest::gAllocatePlugin(pluginRef) : nullptr;
}
