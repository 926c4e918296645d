// The extra data that goes with each kind of sign-in: who signs in, on what device, and through which invitation.
#pragma once

#include "backend/data/BackendRequestData.h"
#include "backend/login/Profiles.h"

namespace AuthenticationData {

BackendRequestData ForDevice();
BackendRequestData ForFacebook(const QString& socialId, const std::optional<SocialProfile>& profile);
BackendRequestData ForApple(const AppleProfile& profile, const QString& accessToken);

} // namespace AuthenticationData
