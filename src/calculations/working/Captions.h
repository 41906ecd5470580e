#pragma once

#include "Working.h"

// The words a working is read in: each value, field, setting, rule and
// constant by the caption the windows and the print-outs use, in English
// and in the Afrikaans of the checks' print-out. All static UTF-8 texts.
namespace working {

struct Caption
{
    const char *english;
    const char *afrikaans;
};

// Null for a name no calculator records.
const Caption *captionOf(const char *name);

const Caption &settingCaption(SettingId setting);

// A choice field's code by the caption of the choice; null when the field
// has no such choice.
const Caption *choiceCaption(const char *field, int code);

} // namespace working
