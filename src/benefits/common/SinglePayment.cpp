/*
 * Refuses a second payment kind by setting the edited field back to 0 and reporting on it; any
 * other amount of 0 or more is stored.
 */
#include "SinglePayment.h"

#include "MessageService.h"
#include "NumberEdit.h"
#include "SinglePaymentRule.h"

void takeSinglePayment(
    MessageService &messages, NumberEdit *edited, const NumberEdit *other, double &stored, double value)
{
    if (singlepayment::refused(value, other->value())) {
        edited->setValue(0);
        messages.report(MessageIcon::Error, singlepayment::title(), singlepayment::text(), edited);
        return;
    }
    if (value >= 0)
        stored = value;
}
