#pragma once

#include "engine/Ref.h"

namespace hangars {

// Keeps the interface language between runs, in the preference "Language". The engine owns it.
class LanguagePreference : public Object {
public:
    // Selects the saved language, or at first the device's, and from then on saves every selection. Call it
    // before the first scene is built; further calls do nothing.
    static void Restore();

    LanguagePreference();
};

}  // namespace hangars
