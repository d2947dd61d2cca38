/*
 * Defines the shared current event system pointer, initially null.
 */
#include "engine/ui/EventSystem.h"

namespace engine {

EventSystem* EventSystem::current = nullptr;

}  // namespace engine
