#pragma once

namespace hangars {

// The colour of a seat or a land. The four real colours are also the rows of a board's path table.
enum class MyColour { NONE = -1, RED = 0, YELLOW = 1, BLUE = 2, GREEN = 3 };

}  // namespace hangars
