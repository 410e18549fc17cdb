/*
 * One flag, held as an engine service and not by the object, decides on waking whether the object
 * is kept or destroyed.
 */
#include "game/services/DontDestroy.h"

#include <utility>

#include "engine/GameObject.h"
#include "engine/Service.h"

namespace hangars {
namespace {

struct Survivor {
    bool created = false;
};

}  // namespace

void DontDestroy::Awake() {
    if (std::exchange(Service<Survivor>().created, true)) {
        gameObject->Destroy();
    } else {
        gameObject->KeepAcrossScenes();
    }
}

}  // namespace hangars
