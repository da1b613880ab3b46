// Script rows of ImageMapHandler, the hit tester over an image map. Its
// getValue row takes the index form; the key-name form has no script name.
#include "bridge/method_registry.h"
#include "chart/image_map_handler.h"

namespace ulm {

void registerImageMapHandlerRows() {
    addFunction("ImageMapHandler.create", ImageMapHandler::create);
    addMethod<ImageMapHandler>("ImageMapHandler.destroy", &ImageMapHandler::destroy);
    addMethod<ImageMapHandler>("ImageMapHandler.getHotSpot", &ImageMapHandler::getHotSpot);
    addMethod<ImageMapHandler>("ImageMapHandler.getKey", &ImageMapHandler::getKey);
    addMethod<ImageMapHandler, const char*(int32_t)>("ImageMapHandler.getValue", &ImageMapHandler::getValue);
}

}  // namespace ulm
