#pragma once

class MessageService;
class NumberEdit;

// Wear and tear or lease payments, never both: a second amount is refused
// with a message on its field, which goes back to 0. The refused amount never
// reaches the record, which keeps its 0 (the field's own change to 0 stores
// it); any other amount of 0 or more is stored.
void takeSinglePayment(
    MessageService &messages, NumberEdit *edited, const NumberEdit *other, double &stored, double value);
