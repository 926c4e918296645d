// Forward declarations of the request layer, for headers that only pass its records around.
#pragma once

#include <memory>

namespace BackendComponents {
namespace DataModels {
class BackendData;
/// A shared record; null stands for an absent one.
using BackendDataPtr = std::shared_ptr<BackendData>;
} // namespace DataModels
using DataModels::BackendData;
using DataModels::BackendDataPtr;

class AccountDetailsResponse;
class AuthenticationResponse;
class BackendInstance;
class BackendObject;
class BackendRequest;
class BackendRequestData;
class BackendTypedResponse;
class LogEventResponse;
} // namespace BackendComponents

namespace CloudServerWrapper {
class CswAccountDetailsResponse;
class CswData;
class CswRequestData;
} // namespace CloudServerWrapper

// The game names these so often that they go unqualified.
using BackendComponents::AccountDetailsResponse;
using BackendComponents::AuthenticationResponse;
using BackendComponents::BackendData;
using BackendComponents::BackendDataPtr;
using BackendComponents::BackendInstance;
using BackendComponents::BackendRequestData;
using BackendComponents::BackendTypedResponse;
using BackendComponents::LogEventResponse;
using CloudServerWrapper::CswAccountDetailsResponse;
using CloudServerWrapper::CswData;
using CloudServerWrapper::CswRequestData;
