#include "WorkingJson.h"

#include "Captions.h"
#include "ShownFigure.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace working {
namespace {

const char *operationName(Operation operation)
{
    switch (operation) {
    case Operation::None:
        return "";
    case Operation::Sum:
        return "sum";
    case Operation::SumOfShown:
        return "sumOfShown";
    case Operation::Difference:
        return "difference";
    case Operation::Product:
        return "product";
    case Operation::Quotient:
        return "quotient";
    case Operation::ProductQuotient:
        return "productQuotient";
    case Operation::Minimum:
        return "minimum";
    case Operation::Maximum:
        return "maximum";
    case Operation::Bracket:
        return "bracket";
    case Operation::DaysInclusive:
        return "daysInclusive";
    case Operation::DifferenceQuotient:
        return "differenceQuotient";
    case Operation::MonthShareOfYearLess:
        return "monthShareOfYearLess";
    case Operation::SumProductQuotient:
        return "sumProductQuotient";
    }
    return "";
}

const char *sourceName(Source source)
{
    switch (source) {
    case Source::Input:
        return "input";
    case Source::Setting:
        return "setting";
    case Source::Rule:
        return "rule";
    case Source::Constant:
        return "constant";
    case Source::Step:
        return "step";
    }
    return "";
}

// The settings by the value names the batch's columns use.
const char *settingName(SettingId setting)
{
    static constexpr const char *names[SettingCount]
        = {"", "EmployeePensionPercent", "EmployerPensionPercent", "EmployeeUIFPercent", "EmployerUIFPercent",
            "SkillsLevyPercent", "EmployeeProvidentPercent", "EmployerProvidentPercent", "UIFMonthlyLimit"};
    return names[static_cast<std::size_t>(setting)];
}

// "name": with the length known at compile time.
template <std::size_t N> void key(std::string &out, const char (&name)[N])
{
    out.push_back('"');
    out.append(name, N - 1);
    out.append("\":", 2);
}

// The program's own names (value names, fields, sources): plain ASCII with
// nothing to escape.
void appendPlain(std::string &out, const char *text)
{
    out.push_back('"');
    out.append(text);
    out.push_back('"');
}

int nearestBefore(const std::vector<Step> &steps, std::size_t i, const char *name)
{
    for (std::size_t j = i; j-- > 0;) {
        const char *other = steps[j].valueName;
        if (other == name || std::strcmp(other, name) == 0)
            return static_cast<int>(j);
    }
    return -1;
}

} // namespace

void appendJsonString(std::string &out, std::string_view text)
{
    static constexpr char hex[] = "0123456789abcdef";
    out.push_back('"');
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0x20 && c != '"' && c != '\\')
            continue;
        out.append(text.data() + start, i - start);
        start = i + 1;
        switch (c) {
        case '"':
            out.append("\\\"");
            break;
        case '\\':
            out.append("\\\\");
            break;
        case '\n':
            out.append("\\n");
            break;
        case '\r':
            out.append("\\r");
            break;
        case '\t':
            out.append("\\t");
            break;
        default:
            out.append("\\u00");
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 0xf]);
        }
    }
    out.append(text.data() + start, text.size() - start);
    out.push_back('"');
}

void appendJsonNumber(std::string &out, double value)
{
    if (!std::isfinite(value)) {
        out.append("null");
        return;
    }
    if (value == 0) {
        out.push_back('0'); // also for -0
        return;
    }
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text, value);
    out.append(text, static_cast<std::size_t>(written.ptr - text));
}

void appendWorkingJson(std::string &out, const Working &working, const SettingOrigins *origins, bool withWords)
{
    const std::vector<Step> &steps = working.steps();
    thread_local std::vector<int> lines;
    numberLines(working, false, lines);
    out.push_back('[');
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i];
        if (i > 0)
            out.push_back(',');
        out.push_back('{');
        key(out, "name");
        appendPlain(out, step.valueName);
        if (withWords) {
            out.push_back(',');
            key(out, "caption");
            appendJsonString(out, stepCaption(step, Language::English));
        }
        out.push_back(',');
        key(out, "line");
        if (lines[i] > 0)
            appendJsonNumber(out, lines[i]);
        else
            out.append("null");
        out.push_back(',');
        key(out, "amount");
        appendJsonNumber(out, step.amount);
        out.push_back(',');
        key(out, "shown");
        appendJsonNumber(out, figures::shownValue(step.amount, stepFormat(step)));
        if (withWords) {
            out.push_back(',');
            key(out, "sentence");
            appendJsonString(out, step.sentence ? step.sentence : "");
        }
        if (step.operation != Operation::None) {
            out.push_back(',');
            key(out, "operation");
            appendPlain(out, operationName(step.operation));
        }
        if (step.cutDownToCents)
            out.append(",\"cutDownToCents\":true");
        if (step.wholeRandDown)
            out.append(",\"wholeRandDown\":true");
        if (step.notBelowZero)
            out.append(",\"notBelowZero\":true");
        if (step.addsNothing)
            out.append(",\"addsNothing\":true");
        out.append(",\"uses\":[");
        bool first = true;
        for (const Figure &figure : step.uses) {
            if (!first)
                out.push_back(',');
            first = false;
            out.push_back('{');
            key(out, "name");
            appendPlain(out, figure.source == Source::Setting ? settingName(figure.setting) : figure.name);
            out.push_back(',');
            key(out, "amount");
            appendJsonNumber(out, figure.amount);
            out.push_back(',');
            key(out, "source");
            appendPlain(out, sourceName(figure.source));
            switch (figure.source) {
            case Source::Setting: {
                const char *column = origins ? origins->column[static_cast<std::size_t>(figure.setting)] : nullptr;
                out.append(column ? ",\"from\":\"column\"" : ",\"from\":\"store\"");
                if (column) {
                    out.push_back(',');
                    key(out, "column");
                    appendJsonString(out, column);
                }
                break;
            }
            case Source::Rule:
                if (withWords && figure.wording == RuleWording::Fixed && figure.detail) {
                    out.push_back(',');
                    key(out, "detail");
                    appendJsonString(out, figure.detail);
                }
                break;
            case Source::Step: {
                const int j = nearestBefore(steps, i, figure.name);
                out.push_back(',');
                key(out, "line");
                if (j >= 0 && lines[static_cast<std::size_t>(j)] > 0)
                    appendJsonNumber(out, lines[static_cast<std::size_t>(j)]);
                else
                    out.append("null");
                break;
            }
            case Source::Input:
            case Source::Constant:
                break;
            }
            if (figure.subtracted)
                out.append(",\"subtracted\":true");
            if (figure.reason)
                out.append(",\"reason\":true");
            out.push_back('}');
        }
        out.append("]}");
    }
    out.push_back(']');
}

} // namespace working
