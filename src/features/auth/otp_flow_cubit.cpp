/*
 * Picks the error text for the e-mailed-code screens: a validation error comes before a failure,
 * and neither gives an empty string.
 */
#include "features/auth/otp_flow_cubit.h"

#include "core/error/failure_helpers.h"

OtpFlowCubit::OtpFlowCubit(AuthRepository &repository, QObject *parent) : QObject(parent), m_repository(repository)
{
}

QString OtpFlowCubit::errorText() const
{
    if (fields().validationError)
        return AuthValidation::text(*fields().validationError);
    if (fields().failure)
        return describeFailure(*fields().failure);
    return QString();
}
