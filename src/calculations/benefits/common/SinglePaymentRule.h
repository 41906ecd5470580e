#pragma once

#include <QString>

// The travel record takes either a wear-and-tear amount or a lease payment,
// never both: the travel allowance and the car comparison refuse the second.
namespace singlepayment {

inline bool refused(double wearAndTear, double lease)
{
    return wearAndTear > 0 && lease > 0;
}

inline QString title()
{
    return QStringLiteral("Single Payment");
}

inline QString text()
{
    return QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted");
}

} // namespace singlepayment
