#pragma once

namespace hangars::scenes {

// Makes the current engine the game: restores the language, registers the scenes and their pictures, and
// builds what lies above every scene. The platform must be installed; the caller loads the first scene.
void Install();

}  // namespace hangars::scenes
