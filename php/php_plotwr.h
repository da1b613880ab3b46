/* The Plotwright PHP module: one function, callmethod(name, ...args), which
 * calls the library's script bridge. Loads into PHP 8.2 (non-thread-safe). */
#ifndef PHP_PLOTWR_H
#define PHP_PLOTWR_H

extern "C" {
#include "php.h"
}

extern zend_module_entry plotwr_module_entry;
#define phpext_plotwr_ptr &plotwr_module_entry

#define PHP_PLOTWR_NAME "Plotwright PHP API"
#define PHP_PLOTWR_VERSION "5.0"

#endif
