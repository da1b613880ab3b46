/* Loads the library, prints its version, description and boot log. */
#include <stdio.h>

#include "plotwr.h"

int main(void) {
    char bootLog[2048];
    printf("version:     %d\n", ZOzava_getVersion());
    printf("description: %s\n", ZOzava_getDescription());
    printf("copyright:   %s\n", ZOzava_getCopyright());
    ZOzava_getBootLog(bootLog);
    printf("boot log:\n%s", bootLog);
    return 0;
}
