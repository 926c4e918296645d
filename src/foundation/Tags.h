// The names by which the scenes' shared objects are found.
#pragma once

namespace Tags {
inline constexpr auto Manager = "Manager";
inline constexpr auto Facebook = "HandleFacebook";
inline constexpr auto AppleSignIn = "HandleAppleSignIn";
inline constexpr auto ScreenPresentation = "ScreenPresentation";
} // namespace Tags
