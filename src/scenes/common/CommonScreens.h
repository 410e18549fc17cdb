#pragma once

#include <string>

namespace hangars {

class DialogLoading;
class DialogMessage2;
class GameObject;
class GUIGate;

// What every scene lays over its pages. The parent is a screen, and each of these starts switched off.
namespace scenes {

// "DialogBackground", which dims the screen and swallows taps. Make one for a scene, and set it as the
// `imgBackground` of all its ordinary dialogs, which stand beside it at theme::kDialogDepth.
GameObject& BuildDialogBackground(GameObject& parent);

// Its buttons are "Button1" and "Button2".
DialogMessage2& BuildMessageBox(GameObject& parent, GameObject& background,
                                std::string name = "DialogMessage");
// "DialogTopMessage", for DialogMessage2::ShowOnTop.
DialogMessage2& BuildTopMessageBox(GameObject& parent);

// "DialogLoading".
DialogLoading& BuildLoadingDialog(GameObject& parent, GameObject& background);

// "GUIGate", with its button "BtnBack". The menu scene then sets the gate's two pages.
GUIGate& BuildGate(GameObject& parent);

}  // namespace scenes
}  // namespace hangars
