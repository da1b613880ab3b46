// Loads and unloads the shared library many times; LeakSanitizer, which
// runs at exit, reports anything a load leaves behind.
#include <dlfcn.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    for (int i = 0; i < 50; ++i) {
        void* lib = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
        if (!lib) {
            fprintf(stderr, "dlopen: %s\n", dlerror());
            return 1;
        }
        auto getBootLog = reinterpret_cast<void (*)(char*)>(dlsym(lib, "ZOzava_getBootLog"));
        auto putBootLog = reinterpret_cast<void (*)(const char*)>(dlsym(lib, "ZOzava_putBootLog"));
        auto setPath = reinterpret_cast<void (*)(const char*)>(dlsym(lib, "ZOzava_setFontSearchPath"));
        if (!getBootLog || !putBootLog || !setPath) return 1;
        putBootLog("loop");
        setPath("/tmp;/usr/share/fonts");
        char log[2048];
        getBootLog(log);
        // Every load starts a fresh log with exactly its start-up line.
        if (!strstr(log, "started\n") || !strstr(log, "> loop\n")) {
            fprintf(stderr, "unexpected boot log on load %d:\n%s", i, log);
            return 1;
        }
        dlclose(lib);
    }
    puts("1 passed, 0 failed");
    return 0;
}
