// ZOzava_* effect-code functions.
#include "graphics/effect_codes.h"
#include "plotwr.h"

// Gives C callers the int effect codes built by the ulm functions, with one direct call each and
// the arguments in the same order. None of these functions takes an object handle, so there is no
// null test, and the int from ulm comes back unchanged, with no value set aside for failure.
PLOTWR_API int ZOzava_metalColor(int colour, int angle) { return ulm::metalColor(colour, angle); }
PLOTWR_API int ZOzava_glassEffect(int level, int direction, int amount) {
    return ulm::glassEffect(level, direction, amount);
}
PLOTWR_API int ZOzava_softLighting(int direction, int amount) { return ulm::softLighting(direction, amount); }
PLOTWR_API int ZOzava_barLighting(double first, double second) { return ulm::barLighting(first, second); }
PLOTWR_API int ZOzava_cylinderEffect(int orientation, double ambient, double diffuse, double specular,
                                     int shininess) {
    return ulm::cylinderEffect(orientation, ambient, diffuse, specular, shininess);
}
PLOTWR_API int ZOzava_phongLighting(double ambient, double diffuse, double specular, int shininess) {
    return ulm::phongLighting(ambient, diffuse, specular, shininess);
}
PLOTWR_API int ZOzava_ClearTypeMono(double gamma) { return ulm::ClearTypeMono(gamma); }
PLOTWR_API int ZOzava_ClearTypeColor(double gamma) { return ulm::ClearTypeColor(gamma); }
