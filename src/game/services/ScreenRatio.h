#pragma once

namespace hangars {

// The shape class of the screen. Layouts compare the values: from 5 on, a screen counts as tall.
enum class ScreenRatio { General = 1, IPad = 2, IPhone4 = 3, Iphone5 = 5, S8 = 5, IPhoneX = 6, S21 = 7 };

}  // namespace hangars
