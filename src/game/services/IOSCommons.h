#pragma once

namespace hangars {

// The counterpart of AndroidCommonPlugins. It is empty because on iOS the game needs no plug-in.
class IOSCommons {};

}  // namespace hangars
