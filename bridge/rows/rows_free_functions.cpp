// Script rows of the free functions. Each calls the function its C form
// reaches; the boot log and the font test return their text for the call.
#include "bridge/script_text_functions.h"
#include "bridge/method_registry.h"
#include "core/arrays/array_math.h"
#include "plotwr.h"

namespace ulm {

void registerFreeFunctionRows() {
    addFunction("getVersion", ZOzava_getVersion);
    addFunction("getCopyright", ZOzava_getCopyright);
    addFunction("getDescription", ZOzava_getDescription);
    addFunction("getBootLog", getBootLogString);
    addFunction("testFont", testFontString);
    addFunction("chartTime", ZOzava_chartTime);
    addFunction("chartTime2", ZOzava_chartTime2);
    addFunction("encodeFilter", ZOzava_encodeFilter);
    addFunction("metalColor", ZOzava_metalColor);
    addFunction("getChartYMD", ZOzava_getChartYMD);
    addFunction("glassEffect", ZOzava_glassEffect);
    addFunction("softLighting", ZOzava_softLighting);
    addFunction("barLighting", ZOzava_barLighting);
    addFunction("cylinderEffect", ZOzava_cylinderEffect);
    addFunction("phongLighting", ZOzava_phongLighting);
    addFunction("bSearch", bSearch);
    addFunction("ClearTypeMono", ZOzava_ClearTypeMono);
    addFunction("ClearTypeColor", ZOzava_ClearTypeColor);
}

}  // namespace ulm
