// The module record, its start-up (find libplotwr.so, bind runMethod) and
// callmethod. The library stays loaded for the life of the process. Library
// errors reach the script as thrown Errors.
#include <dlfcn.h>
#include <unistd.h>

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

// The loader's reason for the last failure, or a plain word when it gives
// none.
const char* loaderReason() {
    const char* reason = dlerror();
    return reason ? reason : "no reason given";
}

// Only a path with a folder names a file here; a bare name is for the
// loader's search.
bool fileExists(const std::string& path) {
    return path.find('/') != std::string::npos && access(path.c_str(), F_OK) == 0;
}

// Beside the module first, then by bare name through the loader's search.
// When the copy beside the module exists but will not load (a missing
// dependency, a foreign build), its reason is the one worth telling.
bool bindLibrary() {
    std::string beside = ownFolder() + kLibraryName;
    void* library = dlopen(beside.c_str(), RTLD_NOW | RTLD_LOCAL);
    std::string reason = library ? std::string() : loaderReason();
    if (!library) {
        library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
        if (!library && !fileExists(beside)) reason = loaderReason();
    }
    if (!library) {
        snprintf(startupText, sizeof startupText, "Error loading \"%s\" [%s]\n", beside.c_str(), reason.c_str());
        return false;
    }
    dlerror();
    runMethodEntry = reinterpret_cast<RunMethod>(dlsym(library, "runMethod"));
    if (!runMethodEntry) {
        snprintf(startupText, sizeof startupText, "Error binding to \"runMethod\" in \"%s\" [%s]\n", kLibraryName,
                 loaderReason());
        return false;
    }
    return true;
}

// Raises a failure the way PHP 8 functions do: an Error the script can
// catch, carrying the text unchanged (never read as a format).
void throwError(const char* text) { zend_throw_error(nullptr, "%s", text); }

}  // namespace

// A missing library must not keep PHP from starting: the module still loads,
// warns once, and every callmethod throws the reason.
PHP_MINIT_FUNCTION(plotwr) {
    if (bindLibrary()) return SUCCESS;
    zend_error(E_WARNING, "%s", startupText);
    return SUCCESS;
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
        // The warning's text without its line end.
        std::string reason = startupText;
        while (!reason.empty() && reason.back() == '\n') reason.pop_back();
        throwError(reason.c_str());
        return;
    }
    void* handles[kMaxArguments];
    for (int i = 0; i < argc; ++i) handles[i] = &args[i];
    char errorText[PLOTWR_SCRIPT_ERROR_SIZE];
    errorText[0] = 0;
    if (runMethodEntry(&plotwr_php::converterTable(), argc, handles, return_value, errorText)) return;
    // Nothing half-written goes back to the script.
    zval_ptr_dtor(return_value);
    ZVAL_NULL(return_value);
    // A converter that could not read a value has left the engine's own
    // exception; the script sees that one.
    if (EG(exception)) return;
    throwError(errorText);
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
