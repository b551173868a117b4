// A plug-in library that exports something, but not the entry point.
extern "C" __attribute__((visibility("default"))) int NotThePluginMain() {
    return 42;
}
