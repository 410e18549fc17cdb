#pragma once

namespace hangars {

class GUIOptions;

namespace scenes {

struct MenuScene;

// The dice rules, the gallery of boards and the note on the danger zone, entered in the page.
void BuildLocalSetupDialogs(MenuScene& menu, GUIOptions& page);

}  // namespace scenes
}  // namespace hangars
