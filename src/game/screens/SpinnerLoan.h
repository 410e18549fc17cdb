#pragma once

#include <utility>

#include "game/screens/DialogLoading.h"

namespace hangars {

// One page's use of the spinner that the whole scene shares. Ending it leaves the spinner alone unless this
// page put it up, so a page may end it whenever it is switched off.
class SpinnerLoan {
public:
    void Begin(DialogLoading& spinner) {
        spinner_ = &spinner;
        spinner.ShowDialog(/*_immediately=*/true);
    }

    void End() {
        if (DialogLoading* spinner = std::exchange(spinner_, nullptr))
            spinner->HideDialog(/*immediately=*/true);
    }

private:
    Ref<DialogLoading> spinner_;
};

}  // namespace hangars
