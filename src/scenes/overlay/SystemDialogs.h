#pragma once

#include <memory>

#include "engine/GameObject.h"
#include "platform/NativeMessageBox.h"
#include "platform/Overlay.h"

// The platform's two questions to the player. Each darkens the screen and swallows the taps beside it.
namespace hangars::scenes {

// "NativeMessageBox", with "NativeButton1", "NativeButton2" and so on.
GameObject& BuildNativeMessageBox(GameObject& parent,
                                  const std::shared_ptr<const platform::NativeMessageBox::Message>& message);

// "PurchaseSheet", with "BtnConfirmPurchase" and "BtnCancelPurchase".
GameObject& BuildPurchaseSheet(GameObject& parent, const std::shared_ptr<platform::PurchaseSheet>& sheet);

}  // namespace hangars::scenes
