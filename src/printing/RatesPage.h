#pragma once

#include <QString>
#include <QtGlobal>

namespace rates {
struct PayModel;
}

// The block "Rates" at the foot of the working page, in the report's
// language (0 English, 1 Afrikaans), in the lines the working panel shows,
// escaped. Empty without a model.
QString ratesPageHtml(const rates::PayModel *model, qint16 language);
