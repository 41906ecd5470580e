#include "NumberFormat.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

// Largest magnitude a field is asked to show; beyond it the text would be
// meaningless to a user anyway.
constexpr double kLargestShown = 1e15;

} // namespace

QString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value) || std::fabs(value) >= kLargestShown)
        return QString();
    // glibc prints the exact binary value; 30 places is more than any
    // double below 1e15 needs to decide the rounding digit.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.30f", std::fabs(value));
    std::string digits(buffer);
    const std::size_t point = digits.find('.');
    std::string whole = digits.substr(0, point);
    std::string fraction = digits.substr(point + 1, decimals);
    const bool roundUp = digits[point + 1 + decimals] >= '5';
    std::string number = whole + fraction;
    if (roundUp) {
        int i = static_cast<int>(number.size()) - 1;
        while (i >= 0 && number[i] == '9')
            number[i--] = '0';
        if (i < 0)
            number.insert(number.begin(), '1');
        else
            ++number[i];
    }
    std::string wholePart = number.substr(0, number.size() - decimals);
    std::string text = wholePart;
    if (decimals > 0)
        text += '.' + number.substr(number.size() - decimals);
    const bool isZero = number.find_first_not_of('0') == std::string::npos;
    if (value < 0 && !isZero)
        text.insert(text.begin(), '-');
    return QString::fromStdString(text);
}

QString formatGrouped(double value, int decimals)
{
    QString text = formatFixed(value, decimals);
    if (text.isEmpty())
        return text;
    const int sign = text.startsWith('-') ? 1 : 0;
    int end = text.indexOf('.');
    if (end < 0)
        end = text.size();
    for (int i = end - 3; i > sign; i -= 3)
        text.insert(i, QChar(' '));
    return text;
}
