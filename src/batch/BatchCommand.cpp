/*
 * Turns the kr2004-batch argument list into a BatchCommand and writes the tool's help texts.
 * parseBatchCommand walks the arguments once, offering each in turn to the value options, the
 * --detail and --format options, the dialect options and then the flags. Each helper may move the
 * shared index past a separate value, and it reports through matched whether it took the argument.
 * The words left over are positional: the first must name a calculator that makeCalculator knows,
 * and the second the input file, unless --columns, --help or --version settled the action first.
 * batchUsageText and batchColumnsText build their text from calculatorNames and from an adapter's
 * input and output rules.
 */
#include "BatchCommand.h"

#include "ColumnTies.h"

#include "ShownFigure.h"
#include "TaxYear.h"

namespace {

// Writes into a stack buffer of FigureTextCapacity and keeps only the length writeFigure reports,
// so the text needs no terminator.
std::string numberText(double value, int decimals)
{
    char text[figures::FigureTextCapacity];
    return std::string(text, figures::writeFigure(value, {decimals}, text));
}

// The first word of the choice an input defaults to.
std::string choiceOf(const InputColumn &input)
{
    // The first choice whose value equals the default gives its word; with no match, the default
    // is written as a plain whole number so the help still shows something.
    for (const FieldChoice &choice : *input.rule.choices) {
        if (choice.value == input.defaultValue)
            return choice.word;
    }
    return numberText(input.defaultValue, 0);
}

std::string joinedNames()
{
    // Joined in calculatorNames order; the empty test keeps ", " off the first name, giving e.g.
    // "a, b, c".
    std::string text;
    for (const std::string &name : calculatorNames())
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

bool separatorNamed(const std::string &name, char *separator)
{
    // Both the word and the character itself are accepted, so "--separator ';'" and "--separator
    // semicolon" agree, and a literal tab argument works too.
    const struct
    {
        const char *name;
        char separator;
    } kNames[] = {{"comma", ','}, {",", ','}, {"semicolon", ';'}, {";", ';'}, {"tab", '\t'}, {"\t", '\t'}};
    for (const auto &known : kNames) {
        // Only exact matches count: "Comma" or "tab " are refused.
        if (name == known.name) {
            *separator = known.separator;
            return true;
        }
    }
    return false;
}

// Takes the value of an option given as "-o FILE", "--output FILE" or
// "--output=FILE".
bool optionValue(const std::vector<std::string> &arguments, std::size_t *i, const char *shortName, const char *longName,
    std::string *value, bool *matched, std::string *error)
{
    const std::string &argument = arguments[*i];
    const std::string longForm = std::string("--") + longName;
    *matched = false;
    // rfind(x, 0) == 0 is a prefix test: "--output=out.csv" gives "out.csv". The '=' form is tried
    // first, so it never reaches the exact comparisons below.
    if (argument.rfind(longForm + "=", 0) == 0) {
        *value = argument.substr(longForm.size() + 1);
        *matched = true;
    } else if (argument == shortName || argument == longForm) {
        // An option at the end with nothing after it is an error, not an empty value; the
        // separator option gets its own wording. Otherwise the index moves onto the value, so the
        // caller's ++i skips it.
        if (*i + 1 >= arguments.size()) {
            *error = "the option " + argument
                + (std::string(longName) == "separator" ? " needs a separator" : " needs a file name");
            return false;
        }
        *value = arguments[++*i];
        *matched = true;
    }
    // An empty value in either form, e.g. "--output=" or -o "", is refused with the same message.
    if (*matched && value->empty()) {
        *error = "the option " + argument
            + (std::string(longName) == "separator" ? " needs a separator" : " needs a file name");
        return false;
    }
    // True with matched false means the argument belongs to some other option, and the caller
    // tries the next one.
    return true;
}

// "--detail 1", "--detail=1": the word after an option that takes one.
bool optionWord(
    const std::vector<std::string> &arguments, std::size_t *i, const char *longName, std::string *word, bool *matched)
{
    const std::string &argument = arguments[*i];
    const std::string longForm = std::string("--") + longName;
    *matched = false;
    // Long forms only. Unlike optionValue, a final "--detail" with nothing after it still matches,
    // with an empty word, and each caller then judges that word.
    if (argument.rfind(longForm + "=", 0) == 0) {
        *word = argument.substr(longForm.size() + 1);
        *matched = true;
    } else if (argument == longForm) {
        *word = *i + 1 < arguments.size() ? arguments[++*i] : std::string();
        *matched = true;
    }
    return *matched;
}

bool decimalMarkNamed(const std::string &name, char *mark)
{
    // Names the output's decimal mark; the word or the character itself is accepted, like the
    // separators.
    if (name == "point" || name == ".")
        return *mark = '.', true;
    if (name == "comma" || name == ",")
        return *mark = ',', true;
    return false;
}

// --output-separator, --decimal-mark and --map; false with *error for a word
// they do not take.
bool dialectOption(
    const std::vector<std::string> &arguments, std::size_t *i, BatchCommand *command, bool *matched, std::string *error)
{
    // Each optionWord call resets matched, so in this else-if chain matched is false only when
    // none of the four names took the argument.
    std::string word;
    if (optionWord(arguments, i, "output-separator", &word, matched)) {
        if (!separatorNamed(word, &command->outputSeparator))
            return *error = "the option --output-separator takes comma, semicolon or tab", false;
    } else if (optionWord(arguments, i, "decimal-mark", &word, matched)) {
        if (!decimalMarkNamed(word, &command->decimalMark))
            return *error = "the option --decimal-mark takes point or comma", false;
    } else if (optionWord(arguments, i, "map", &word, matched)) {
        ColumnTie tie;
        // parseTie's own message is kept, prefixed with "--map: " so the user sees which option it
        // came from.
        if (!columnties::parseTie(word, &tie, error))
            return *error = "--map: " + *error, false;
        // Each --map adds one tie in command-line order, so repeated --map options build up a
        // list.
        command->ties.push_back(tie);
    } else if (optionWord(arguments, i, "map-file", &word, matched)) {
        // Only an empty name is refused here; the path is stored as given.
        if (word.empty())
            return *error = "the option --map-file needs a file name", false;
        command->mapFilePath = word;
    }
    return true;
}

// --detail and --format; false with *error for a word they do not take.
bool workingOption(
    const std::vector<std::string> &arguments, std::size_t *i, BatchCommand *command, bool *matched, std::string *error)
{
    std::string word;
    if (optionWord(arguments, i, "detail", &word, matched)) {
        // Only the exact words 0, 1 or 2 are allowed; word[0] - '0' then turns "2" into 2.
        if (word != "0" && word != "1" && word != "2")
            return *error = "the option --detail takes 0, 1 or 2", false;
        command->detail = word[0] - '0';
    } else if (optionWord(arguments, i, "format", &word, matched)) {
        // Format words are matched exactly, in lower case: "CSV" is refused.
        if (word == "csv")
            command->format = OutputFormat::Csv;
        else if (word == "jsonl")
            command->format = OutputFormat::JsonLines;
        else if (word == "xlsx")
            command->format = OutputFormat::Xlsx;
        else
            return *error = "the option --format takes csv, jsonl or xlsx", false;
    }
    return true;
}

} // namespace

// Options may come before, between or after the positional words; the first helper that matches
// ends the turn for that argument.
bool parseBatchCommand(const std::vector<std::string> &arguments, BatchCommand *command, std::string *error)
{
    std::vector<std::string> positional;
    // --columns is only noted here, because the calculator name it needs may come after it.
    bool columns = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        bool matched = false;
        // optionValue may move i onto the option's value, so the loop's ++i lands on the next
        // argument.
        if (!optionValue(arguments, &i, "-o", "output", &command->outputPath, &matched, error))
            return false;
        if (matched)
            continue;
        if (!optionValue(arguments, &i, "-s", "settings", &command->settingsPath, &matched, error))
            return false;
        if (matched)
            continue;
        // This option has no short form, so its long form is passed twice.
        if (!optionValue(arguments, &i, "--provenance", "provenance", &command->provenancePath, &matched, error))
            return false;
        if (matched)
            continue;
        // Read into a local first so that a word which is not a separator can be quoted back as
        // given.
        std::string separator;
        if (!optionValue(arguments, &i, "--separator", "separator", &separator, &matched, error))
            return false;
        if (matched) {
            if (!separatorNamed(separator, &command->separator))
                return *error = "unknown separator \"" + separator + "\"; choose comma, semicolon or tab", false;
            continue;
        }
        // These helpers return true with matched false when the argument is not theirs, so only a
        // bad word stops the loop.
        if (!workingOption(arguments, &i, command, &matched, error))
            return false;
        if (matched)
            continue;
        if (!dialectOption(arguments, &i, command, &matched, error))
            return false;
        if (matched)
            continue;
        // --help and --version end parsing at once: later arguments, even wrong ones, are never
        // looked at, while an error in an earlier one has already stopped the run.
        if (argument == "-h" || argument == "--help") {
            command->action = BatchCommand::Help;
            return true;
        }
        if (argument == "--version") {
            command->action = BatchCommand::Version;
            return true;
        }
        // Anything else that starts with '-' and is longer than one character is an unknown
        // option, while a lone "-" stays positional as the name for standard input.
        if (argument == "--columns")
            columns = true;
        else if (argument == "-q" || argument == "--quiet")
            command->quiet = true;
        else if (argument == "--raw-text")
            command->rawText = true;
        else if (argument == "--rates")
            command->rates = true;
        else if (argument.size() > 1 && argument[0] == '-')
            return *error = "unknown option " + argument, false;
        else
            positional.push_back(argument);
    }
    // With no words left, e.g. only "-q", nothing can be run.
    if (positional.empty()) {
        *error = "name a calculator and an input file";
        return false;
    }
    command->calculator = positional[0];
    // The adapter is made only to check the name and to ask hasRates; the unique_ptr frees it on
    // return.
    const std::unique_ptr<CalculatorAdapter> calculator = makeCalculator(command->calculator);
    if (!calculator) {
        *error = "unknown calculator \"" + command->calculator + "\"; choose one of " + joinedNames();
        return false;
    }
    // Checked before --columns, so "--columns --rates X" is refused when X has no rates.
    if (command->rates && !calculator->hasRates()) {
        *error = "--rates works with the four checks and the four salary packages, not with " + command->calculator;
        return false;
    }
    // --columns needs only the calculator; a second word is ignored in this case.
    if (columns) {
        command->action = BatchCommand::Columns;
        return true;
    }
    // Exactly two words are needed: one word asks for the input file, and three or more give "give
    // one input file only".
    if (positional.size() != 2) {
        *error = positional.size() < 2 ? "name the input file after the calculator" : "give one input file only";
        return false;
    }
    // Stored as given, "-" included.
    command->inputPath = positional[1];
    return true;
}

std::string batchUsageText()
{
    // Built by concatenation, so the CALCULATOR line follows calculatorNames and never lists a
    // name that makeCalculator does not know.
    return "Usage: kr2004-batch CALCULATOR INPUT.csv [-o OUTPUT] [-s Settings.mdb] [-q]\n"
           "                    [--separator comma|semicolon|tab] [--raw-text] [--provenance FILE]\n"
           "                    [--output-separator comma|semicolon|tab] [--decimal-mark point|comma]\n"
           "                    [--map \"HEADER=INPUT\"]... [--map-file FILE]\n"
           "                    [--detail 0|1|2] [--format csv|jsonl|xlsx] [--rates]\n"
           "       kr2004-batch --columns CALCULATOR\n"
           "       kr2004-batch --help | --version\n"
           "\n"
           "Runs a calculator over every row of a CSV file, with the same rules and\n"
           "the same results as its window, and writes the input columns, the results\n"
           "and an \"error\" column as CSV, JSON lines or a workbook.\n"
           "\n"
           "CALCULATOR  one of "
        + joinedNames()
        + "\n"
          "INPUT.csv   a header row naming the inputs (value names or window captions,\n"
          "            any case, with or without blanks and punctuation), then one row\n"
          "            per calculation; \"-\" reads standard input\n"
          "-o FILE     write to FILE instead of standard output (\"-\": standard output);\n"
          "            FILE is replaced only when the run ends (a device or a pipe is\n"
          "            written into); the output, standard output included, may not\n"
          "            be the input, the settings store or the record of the run\n"
          "-s FILE     the settings store to read (never written); by default the\n"
          "            program's own Settings.mdb\n"
          "-q          nothing on standard error but an error that stops the run\n"
          "--separator the input's separator; by default the one its header row uses\n"
          "--output-separator  the output's separator; by default the input's\n"
          "--decimal-mark  the output's decimal mark, for the results and the input\n"
          "            amounts; by default the input's (a comma in a semicolon file\n"
          "            whose amounts have decimal commas)\n"
          "--map \"HEADER=INPUT\"  the column HEADER gives INPUT (a value name or\n"
          "            caption, as --columns lists them); may be given more than once\n"
          "--map-file FILE  ties of columns to inputs, one HEADER=INPUT a line\n"
          "            (# starts a comment)\n"
          "--raw-text  write text cells as they are, even those a spreadsheet would\n"
          "            take for a formula (by default they get a leading ')\n"
          "--provenance FILE  write a JSON record of the run to FILE (with xlsx, also\n"
          "            on the workbook's sheet \"Run record\"); a run stopped early\n"
          "            records the hash of the part of the input read, as\n"
          "            sha256OfPartRead and bytesRead\n"
          "--columns   list a calculator's input and result columns\n"
          "--detail N  the working behind the results: 0 none (the default); 1 one\n"
          "            more column per intermediate value, after \"error\", named by\n"
          "            its value name; 2 the working as numbered lines of text, in a\n"
          "            column \"working\" (in a workbook, on the sheet \"Working\")\n"
          "--format F  csv (the default); jsonl: one JSON object per row, with\n"
          "            format_version, inputs, results, error and, from --detail 1,\n"
          "            steps (at 2 also working), made on every core; a repeated\n"
          "            column name is keyed NAME#2, NAME#3; text that is not UTF-8\n"
          "            stops the run; xlsx: a workbook (needs -o FILE), numbers as\n"
          "            numbers, rows with an error filled red\n"
          "--rates     with a check or a salary package: after the results, the\n"
          "            marginal rates of the next R 100 of the main amount (tax, UIF,\n"
          "            levy, take-home pay, cost to company) and the average tax rate,\n"
          "            in per cent: the row's calculation and the same R 100 above it\n"
          "-h, --help  show this help\n"
          "--version   show the program's version\n"
          "\n"
          "The file must give the calculator's main amount (the checks' Salary, the\n"
          "net or the package, the car's value, the house's salary); without it the\n"
          "run stops and names the columns found. Dates are read as the date fields\n"
          "take them: d/m/yy, d/m/yyyy, yyyy/mm/dd, d.m.yyyy, d-m-yyyy or ddmmyyyy.\n"
          "\n"
          "Exit status: 0 every row calculated, 1 some rows have an error,\n"
          "2 bad command line or a file that cannot be read or written,\n"
          "130, 143, 129 stopped by Ctrl+C, SIGTERM, SIGHUP (the output holds the\n"
          "rows done).\n";
}

std::string batchColumnsText(const CalculatorAdapter &calculator)
{
    // Headed by title and name, e.g. "Title (name)", then one entry for each input: its value
    // name, each caption quoted after " | ", then the form the input takes and what an empty cell
    // becomes.
    std::string text = std::string(calculator.title()) + " (" + calculator.name() + ")\n\nInput columns:\n";
    for (const InputColumn &input : calculator.inputs()) {
        text += "  " + std::string(input.valueName);
        for (const char *caption : input.captions)
            text += std::string(" | \"") + caption + "\"";
        text += "\n      ";
        if (input.rule.kind == FieldRule::Date) {
            text += "date dd/mm/yyyy (also d/m/yy, yyyy/mm/dd, d.m.yyyy, d-m-yyyy, ddmmyyyy)";
        } else if (input.rule.kind == FieldRule::Text) {
            // Text inputs end their entry here with continue, since they have no range and no
            // default to show.
            text += "text; copied, no part of the calculation\n";
            continue;
        } else if (input.rule.kind == FieldRule::Choice) {
            text += "one of " + choiceWords(input.rule);
        } else {
            // Numbers show their range written with the input's own decimals, so a whole-number
            // input shows whole-number bounds.
            text += input.rule.decimals == 0 ? std::string("whole number")
                                             : "number with up to " + std::to_string(input.rule.decimals) + " decimals";
            text += ", " + numberText(input.rule.minimum, input.rule.decimals) + " to "
                + numberText(input.rule.maximum, input.rule.decimals);
        }
        // An input tied to a setting names Settings.mdb instead of a fixed default. A date's
        // default is passed to dayNumberText as an int, a Choice input's default is shown as its
        // word through choiceOf, and any other input shows its default at its own decimals.
        if (input.setting)
            text += "; empty or missing: from Settings.mdb\n";
        else if (input.rule.kind == FieldRule::Date)
            text += "; empty or missing: " + taxrules::dayNumberText(static_cast<int>(input.defaultValue)).toStdString()
                + "\n";
        else if (input.rule.kind == FieldRule::Choice)
            text += "; empty or missing: " + choiceOf(input) + "\n";
        else
            text += "; empty or missing: " + numberText(input.defaultValue, input.rule.decimals) + "\n";
    }
    text += "\nResult columns, after the input columns:\n";
    // Results follow in the adapter's order with their decimals, and the error column comes last.
    for (const OutputColumn &output : calculator.outputs())
        text += "  " + std::string(output.valueName) + "  (" + std::to_string(output.format.decimals) + " decimals)\n";
    text += "  error  (the reason a row has no results)\n";
    return text;
}
