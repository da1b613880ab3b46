// The module record, its start-up (find libplotwr.so, bind runMethod) and
// callmethod. The library stays loaded for the life of the process.
#include <dlfcn.h>

#include <cerrno>
#include <cstdio>
#include <string>

#include "php/php_converters.h"
#include "php/php_plotwr.h"

namespace {

constexpr int kMaxArguments = 50;
// The library by its SONAME, so the module binds only to a library of the
// interface it was built for (and needs no development symlink).
constexpr char kLibraryName[] = PLOTWR_LIBRARY_SONAME;

using RunMethod = int (*)(const ValueConverterTable*, int, void* const*, void*, char*);

RunMethod runMethodEntry = nullptr;
char startupText[PLOTWR_SCRIPT_ERROR_SIZE] = "";

// The folder of this module's own file, with its final slash; empty when
// the loader cannot tell.
std::string ownFolder() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&ownFolder), &info) || !info.dli_fname) return std::string();
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Beside the module first, then by bare name through the loader's search.
bool bindLibrary() {
    std::string beside = ownFolder() + kLibraryName;
    errno = 0;
    void* library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        snprintf(startupText, sizeof startupText, "Error loading \"%s\" [error code = %d]\n", beside.c_str(),
                      errno);
        return false;
    }
    errno = 0;
    runMethodEntry = reinterpret_cast<RunMethod>(dlsym(library, "runMethod"));
    if (!runMethodEntry) {
        snprintf(startupText, sizeof startupText, "Error binding to \"runMethod\" in \"%s\" [error code = %d]\n",
                      kLibraryName, errno);
        return false;
    }
    return true;
}

}  // namespace

PHP_MINIT_FUNCTION(plotwr) {
    if (bindLibrary()) return SUCCESS;
    zend_error(E_WARNING, "%s", startupText);
    return FAILURE;
}

PHP_FUNCTION(callmethod) {
    // The engine's own count error for too few or too many arguments. The
    // variadic parser takes no upper bound (the engine assumes a bounded
    // parser consumed exactly that many), so the bound is checked first.
    if (ZEND_NUM_ARGS() > uint32_t(kMaxArguments)) {
        zend_wrong_parameters_count_error(1, kMaxArguments);
        return;
    }
    zval* args = nullptr;
    int argc = 0;
    ZEND_PARSE_PARAMETERS_START(1, -1)
        Z_PARAM_VARIADIC('+', args, argc)
    ZEND_PARSE_PARAMETERS_END();
    if (!runMethodEntry) {
        zend_error(E_ERROR, "%s", startupText);
        return;
    }
    void* handles[kMaxArguments];
    for (int i = 0; i < argc; ++i) handles[i] = &args[i];
    char errorText[PLOTWR_SCRIPT_ERROR_SIZE];
    errorText[0] = 0;
    if (runMethodEntry(&plotwr_php::converterTable(), argc, handles, return_value, errorText)) return;
    // A converter that could not read a value has left the engine's own
    // exception; the script sees that one.
    if (EG(exception)) return;
    zend_error(E_ERROR, "%s", errorText);
}

ZEND_BEGIN_ARG_INFO_EX(arginfo_callmethod, 0, 0, 1)
    ZEND_ARG_INFO(0, name)
    ZEND_ARG_VARIADIC_INFO(0, args)
ZEND_END_ARG_INFO()

static const zend_function_entry plotwr_functions[] = {
    PHP_FE(callmethod, arginfo_callmethod)
    PHP_FE_END
};

zend_module_entry plotwr_module_entry = {
    STANDARD_MODULE_HEADER,
    PHP_PLOTWR_NAME,
    plotwr_functions,
    PHP_MINIT(plotwr),
    nullptr,  // shut-down: the library stays loaded
    nullptr,
    nullptr,
    nullptr,
    PHP_PLOTWR_VERSION,
    STANDARD_MODULE_PROPERTIES
};

extern "C" {
ZEND_GET_MODULE(plotwr)
}
