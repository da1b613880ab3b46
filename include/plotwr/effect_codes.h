/* Effect codes: metal colours, lighting and glass effects and the ClearType
 * text antialiasing modes, packed into colour or option words. */
#ifndef PLOTWR_EFFECT_CODES_H
#define PLOTWR_EFFECT_CODES_H

#include "plotwr/export.h"

PLOTWR_EXTERN_C_BEGIN

PLOTWR_API int ZOzava_metalColor(int colour, int angle);
PLOTWR_API int ZOzava_glassEffect(int level, int direction, int amount);
PLOTWR_API int ZOzava_softLighting(int direction, int amount);
PLOTWR_API int ZOzava_barLighting(double first, double second);
PLOTWR_API int ZOzava_cylinderEffect(int orientation, double ambient, double diffuse, double specular,
                                     int shininess);
PLOTWR_API int ZOzava_phongLighting(double ambient, double diffuse, double specular, int shininess);
PLOTWR_API int ZOzava_ClearTypeMono(double gamma);
PLOTWR_API int ZOzava_ClearTypeColor(double gamma);

PLOTWR_EXTERN_C_END

#endif
