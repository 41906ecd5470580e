#include "SinglePayment.h"

#include "MessageService.h"
#include "NumberEdit.h"

void takeSinglePayment(
    MessageService &messages, NumberEdit *edited, const NumberEdit *other, double &stored, double value)
{
    if (value > 0 && other->value() > 0) {
        edited->setValue(0);
        messages.report(MessageIcon::Error, QStringLiteral("Single Payment"),
            QStringLiteral("Only one amount for either Wear & Tear or Lease payments will be accepted"), edited);
        return;
    }
    if (value >= 0)
        stored = value;
}
