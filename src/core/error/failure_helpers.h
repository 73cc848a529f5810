#pragma once

#include "core/error/failure.h"
#include "core/network/http_types.h"

#include <QString>

// A transport error of the shared HTTP client as a Failure. For the sign-in family of calls a 401
// carries a business error (wrong password and the like), so those pass false and get the envelope's
// code; everywhere else a 401 is a lost session.
[[nodiscard]] Failure failureFromDio(const HttpError &error, bool unauthorizedIsAuthFailure = true);

// The user's sentence for a failure in the active language. The server's own message is never
// shown here: an unlisted code gives the generic sentence.
[[nodiscard]] QString describeFailure(const Failure &failure);
