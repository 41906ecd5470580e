/*
 * Maps the names the working uses to captions, each an English text and an Afrikaans one. There
 * are three sources: a named table of fields, worked values and the rules' own figures; a settings
 * table read by position; and two small tables for the coded house choices. captionOf looks a name
 * up in a hash map built once, from the named table, on its first call. settingCaption indexes the
 * settings table directly, and choiceCaption picks from the choice tables by field name and code.
 * Every caption lives in static constant storage, so the pointers and references handed out stay
 * valid for the rest of the run.
 */
#include "Captions.h"

#include <string_view>
#include <unordered_map>

namespace working {
namespace {

// One entry of the named table: a lookup key and its caption. Keys are matched exactly, case,
// blanks and punctuation included. So "OtherExpenseAmount(2)", with its parentheses and zero-based
// index, and phrases such as "primary rebate" are keys just as written. Different keys may share a
// text: CompanyCarValue and CompanyCarCost both read "Company car value", and ComputedNet and
// TakeHomePay share "Net salary(take-home)". A caption therefore cannot be turned back into its
// name.
struct Named
{
    // A string literal. The map's string_view keys point straight into it, so they stay valid only
    // because a literal lasts for the whole run.
    const char *name;
    // The English text first, then the Afrikaans one, as every entry gives them.
    Caption caption;
};

// Fields first (the window's captions), then the worked values (the
// print-outs' words where a print-out shows them), then the rules' and the
// arithmetic's own figures.
constexpr Named kCaptions[] = {
    // Fields.
    {"EmployeeAge", {"Age", "Ouderdom"}},
    {"Salary", {"Salary/Remuneration", "Besoldiging"}},
    {"FeesCommission", {"Dir. fees, commission etc.", "Kommissie ens."}},
    {"BonusAmount", {"Bonus", "Bonus"}},
    {"TravelAllowance", {"Travel allowance received", "Reistoelae ontvang"}},
    {"MedicalAid", {"Medical aid contributions", "Mediese onkoste"}},
    {"PensionContributions", {"Allowable pension contributions", "Toelaatbare pension bydrae"}},
    {"RAContributions", {"Allowable R/A contributions", "Toelaatbare U/T bydrae"}},
    {"StartDate", {"Start date", "Begin datum"}},
    {"EndDate", {"End date", "Eind datum"}},
    {"NormalWorkWeek", {"Normal work week", "Normale werk week"}},
    {"ThisWorkWeek", {"This work week", "Hierdie werk week"}},
    {"PackageAmount", {"Total package amount", "Totale pakketbedrag"}},
    {"NetSalaryRequired", {"Net salary required", "Netto salaris verlang"}},
    {"CompanyCarValue", {"Company car value", "Maatskappymotor se waarde"}},
    {"CompanyCarCost", {"Company car value", "Maatskappymotor se waarde"}},
    {"MedicalAidContribution", {"Medical aid contributions", "Mediese fondsbydraes"}},
    {"EmployerMedicalAid", {"Employer's medical aid", "Werkgewer se mediese fonds"}},
    {"MedicalDeduction", {"Medical deductions", "Mediese aftrekkings"}},
    {"OtherTaxableBenefits", {"Other taxable f/benefits", "Ander belasbare byvoordele"}},
    {"RADeduction", {"R/A ded. (directive?)", "U/T aftrekking"}},
    {"OtherExpenseAmount(0)", {"Other Expenses, line 1", "Ander uitgawes, lyn 1"}},
    {"OtherExpenseAmount(1)", {"Other Expenses, line 2", "Ander uitgawes, lyn 2"}},
    {"OtherExpenseAmount(2)", {"Other Expenses, line 3", "Ander uitgawes, lyn 3"}},
    {"OtherExpenseAmount(3)", {"Other Expenses, line 4", "Ander uitgawes, lyn 4"}},
    {"CompCarValue", {"Car value", "Motor se waarde"}},
    {"CompCarMonths", {"Period of use", "Tydperk van gebruik"}},
    {"HouseSalary", {"Salary", "Salaris"}},
    {"HouseRooms", {"Number of rooms", "Aantal kamers"}},
    {"HouseRent", {"Rent paid (if any)", "Huur betaal"}},
    {"HouseMonths", {"Period occupied", "Tydperk bewoon"}},
    {"HouseFurnishing", {"Accommodation", "Huisvesting"}},
    {"HousePowerPaidBy", {"Fuel/Power paid for by", "Brandstof/krag betaal deur"}},
    {"Allowance", {"Allowance received", "Toelae ontvang"}},
    {"VehicleValue", {"Original value of vehicle", "Oorspronklike waarde van voertuig"}},
    {"OpenKm", {"Open km reading", "Begin-kilometerlesing"}},
    {"CloseKm", {"Close km reading", "Eind-kilometerlesing"}},
    {"BusinessKm", {"Business km", "Besigheidskilometers"}},
    {"Days", {"Period (number of days)", "Tydperk (aantal dae)"}},
    {"FuelOil", {"Fuel and oil", "Brandstof en olie"}},
    {"Repairs", {"Repairs", "Herstelwerk"}},
    {"Insurance", {"Insurance", "Versekering"}},
    {"OtherCosts", {"Other costs", "Ander koste"}},
    {"WearTear", {"Wear and tear", "Slytasie"}},
    {"Lease", {"Lease payments", "Huurpaaiemente"}},
    {"PresentTaxableIncome", {"Present taxable income", "Huidige belasbare inkomste"}},
    {"ComparisonCarValue", {"Car value", "Motor se waarde"}},
    // Worked values of the checks.
    {"MedicalAidCounted", {"Medical expenses counted", "Mediese onkoste getel"}},
    {"Rebate", {"Rebate", "Korting"}},
    {"DaysInPeriod", {"Days in the period", "Dae in die tydperk"}},
    {"SalaryLessDeductions", {"Salary less deductions", "Besoldiging min aftrekkings"}},
    {"AnnualSalary", {"Salary for the year", "Besoldiging vir die jaar"}},
    {"SalaryTaxBeforeRebate", {"Tax on the salary before the rebate", "Belasting op die besoldiging voor korting"}},
    {"SalaryTax", {"Tax on the salary", "Belasting op die besoldiging"}},
    {"SiteBase", {"SITE on the salary", "SIBW op die besoldiging"}},
    {"PeriodIncome", {"Income for the period", "Inkomste vir die tydperk"}},
    {"AnnualIncome", {"Income for the year", "Inkomste vir die jaar"}},
    {"AnnualTaxableIncome", {"Taxable income for the year", "Belasbare inkomste vir die jaar"}},
    {"TaxBeforeRebateWithBonus", {"Tax with the bonus, before the rebate", "Belasting met die bonus, voor korting"}},
    {"TaxWithBonus", {"Tax with the bonus", "Belasting met die bonus"}},
    {"IncomeWithoutBonus", {"Income for the year without the bonus", "Inkomste vir die jaar sonder die bonus"}},
    {"TaxBeforeRebateWithoutBonus",
        {"Tax without the bonus, before the rebate", "Belasting sonder die bonus, voor korting"}},
    {"TaxWithoutBonus", {"Tax without the bonus", "Belasting sonder die bonus"}},
    {"TaxLessRebate", {"Tax less the rebate", "Belasting min korting"}},
    {"BonusTax", {"Tax on the bonus", "Belasting op die bonus"}},
    {"YearSite", {"SITE for the year", "SIBW vir die jaar"}},
    {"YearPaye", {"PAYE for the year", "LBS vir die jaar"}},
    {"PeriodTax", {"Tax for the period", "Belasting vir die tydperk"}},
    {"PeriodSite", {"SITE for the period", "SIBW vir die tydperk"}},
    {"PeriodPaye", {"PAYE for the period", "LBS vir die tydperk"}},
    {"SiteAmount", {"SITE", "SIBW"}},
    {"PayeAmount", {"PAYE", "LBS"}},
    {"TotalTax", {"Total", "Total"}},
    {"HalfTravelAllowance", {"Half the travel allowance", "Helfte van die reistoelae"}},
    {"PeriodPay", {"Pay for the period", "Besoldiging vir die tydperk"}},
    {"TaxableTravelAllowance", {"Taxable travel allowance", "Belasbare reistoelae"}},
    {"DaysInMonth", {"Days in the month", "Dae in die maand"}},
    {"DaysWorked", {"Days worked", "Dae gewerk"}},
    {"MonthFraction", {"Share of the month", "Deel van die maand"}},
    {"WeekFraction", {"Share of the work week", "Deel van die werk week"}},
    {"AnnualEquivalent", {"Income for a year", "Inkomste vir 'n jaar"}},
    {"MonthTax", {"Tax for the month", "Belasting vir die maand"}},
    {"WeekTax", {"Tax for the week", "Belasting vir die week"}},
    {"TaxDeduction", {"Tax deduction", "Belastingaftrekking"}},
    {"UIFRemuneration", {"Remuneration for UIF", "Besoldiging vir U.I.F."}},
    {"PeriodUIFLimit", {"UIF limit for the period", "U.I.F.-grens vir die tydperk"}},
    {"UIFLimit", {"UIF limit", "U.I.F.-grens"}},
    {"UIFBase", {"Remuneration UIF is worked on", "Besoldiging waarop U.I.F. bereken word"}},
    {"EmployeeUIF", {"UIF contribution Employee", "U.I.F. bydrae werknemer"}},
    {"EmployerUIF", {"UIF contribution Employer", "U.I.F. bydrae werkgewer"}},
    {"PensionAndRA", {"Pension and R/A contributions", "Pensioen en U/T bydrae"}},
    {"LevyRemuneration", {"Remuneration for S.D.L.", "Besoldiging vir S.D.L."}},
    {"SkillsLevyRate", {"S.D.L. rate", "S.D.L.-koers"}},
    {"SkillsLevy", {"S.D.L.", "S.D.L."}},
    // Worked values of the salary packages.
    {"CarBenefit", {"Company car benefit", "Maatskappymotor-voordeel"}},
    {"OtherExpensesTotal", {"Other Expenses", "Ander uitgawes"}},
    {"MedDeduct", {"Medical deductions counted", "Mediese aftrekkings getel"}},
    {"MedicalAidTwoThirds", {"Two thirds of both medical aid contributions", "Twee derdes van albei mediese bydraes"}},
    {"MedicalBenefit", {"Medical aid benefit", "Mediese voordeel"}},
    {"BasicSalary", {"Basic salary", "Basiese salaris"}},
    {"PensionDeduction", {"Pension deducted", "Pensioen afgetrek"}},
    {"EmployerPension", {"Employer's pension", "Werkgewer se pensioen"}},
    {"ProvidentDeduction", {"Provident fund", "Voorsorgfonds"}},
    {"EmployerProvidentRate", {"Employer's provident fund rate", "Werkgewer se voorsorgfondskoers"}},
    {"EmployerProvident", {"Employer's provident fund", "Werkgewer se voorsorgfonds"}},
    {"NonRetirementIncome", {"Non-retirement funding income", "Nie-aftreefinansieringsinkomste"}},
    {"RALimitA", {"R/A limit A", "U/T-grens A"}},
    {"RALimitB", {"R/A limit B", "U/T-grens B"}},
    {"RALimitC", {"R/A limit C", "U/T-grens C"}},
    {"RALimit", {"R/A limit", "U/T-grens"}},
    {"RADeduct", {"R/A deduction", "U/T aftrekking"}},
    {"PayForTax", {"Pay for tax", "Besoldiging vir belasting"}},
    {"TaxableIncome", {"Taxable income", "Belasbare inkomste"}},
    {"AnnualTax", {"Tax for the year", "Belasting vir die jaar"}},
    {"YearTax", {"Tax for the year less the rebate", "Belasting vir die jaar min korting"}},
    {"UIFContribution", {"UIF contribution", "U.I.F. bydrae"}},
    {"EmployerUIFContribution", {"Employer's UIF contribution", "Werkgewer se U.I.F. bydrae"}},
    {"ComputedNet", {"Net salary(take-home)", "Netto salaris"}},
    {"TakeHomePay", {"Net salary(take-home)", "Netto salaris"}},
    {"GrossSalary", {"Gross salary", "Bruto salaris"}},
    {"TotalCostToCompany", {"Total cost to company", "Totale koste vir die maatskappy"}},
    {"OnceOffCost", {"Cost to company", "Koste vir die maatskappy"}},
    {"NetAtOneRandLess", {"Net salary one rand less", "Netto salaris een rand minder"}},
    {"NetAtSalaryFound", {"Net salary at the salary found", "Netto salaris by die salaris gevind"}},
    // Worked values of the benefits.
    {"FirstCarAtRate", {"First car at the monthly rate", "Eerste motor teen die maandkoers"}},
    {"FirstCarMonth", {"First car for the months of use", "Eerste motor vir die maande"}},
    {"CompCarAmount", {"The taxable amount is", "Die belasbare bedrag is"}},
    {"SecondCarAtRate", {"Second car at the monthly rate", "Tweede motor teen die maandkoers"}},
    {"SecondCarMonth", {"Second car for the months of use", "Tweede motor vir die maande"}},
    {"CompCarAmount2", {"and for the second car", "en vir die tweede motor"}},
    {"TaTotalCosts", {"Total costs", "Totale koste"}},
    {"TaTotalKm", {"Total km", "Totale km"}},
    {"ScaleUpperKm", {"Scale's upper km for the period", "Skaal se boonste km vir die tydperk"}},
    {"ScalePrivateKm", {"Scale's private km for the period", "Skaal se privaat km vir die tydperk"}},
    {"TaBusinessKm", {"Business km", "Besigheidskilometers"}},
    {"TaPrivateKm", {"Private km", "Privaat km"}},
    {"ScaleFixedCost", {"Fixed cost for the year", "Vaste koste vir die jaar"}},
    {"FixedCostPerKm", {"Fixed cost, cents per km", "Vaste koste, sent per km"}},
    {"ScaleFuelRate", {"Fuel cost, cents per km", "Brandstofkoste, sent per km"}},
    {"ScaleMaintRate", {"Maintenance cost, cents per km", "Onderhoudskoste, sent per km"}},
    {"TotalCostPerKm", {"Cost, cents per km", "Koste, sent per km"}},
    {"ClaimBeforeCap", {"Claim before the cap", "Eis voor die perk"}},
    {"TaPrivateCosts", {"Private costs", "Privaat koste"}},
    {"TravelDeduction", {"Travel deduction", "Reisaftrekking"}},
    {"PresentTaxBeforeRebate", {"Present tax before the rebate", "Huidige belasting voor korting"}},
    {"PresentTax", {"Present tax commitment", "Huidige belastingverpligting"}},
    {"CarTaxable1", {"Taxable value of a first car", "Belasbare waarde van 'n eerste motor"}},
    {"CarTaxable2", {"Taxable value of a second car", "Belasbare waarde van 'n tweede motor"}},
    {"IncomeWithCar1", {"Income with a first car", "Inkomste met 'n eerste motor"}},
    {"TaxBeforeRebateWithCar1",
        {"Tax with a first car, before the rebate", "Belasting met 'n eerste motor, voor korting"}},
    {"TaxWithCar1", {"Tax commitment (1st)", "Belastingverpligting (1ste)"}},
    {"IncomeWithCar2", {"Income with a second car", "Inkomste met 'n tweede motor"}},
    {"TaxBeforeRebateWithCar2",
        {"Tax with a second car, before the rebate", "Belasting met 'n tweede motor, voor korting"}},
    {"TaxWithCar2", {"Tax commitment (2nd)", "Belastingverpligting (2de)"}},
    {"IncomeWithAllowance", {"Income with the travel allowance", "Inkomste met die reistoelae"}},
    {"TaxBeforeRebateWithAllowance",
        {"Tax with the travel allowance, before the rebate", "Belasting met die reistoelae, voor korting"}},
    {"TaxWithAllowance", {"Tax commitment", "Belastingverpligting"}},
    {"HouseRate", {"Rate for the house", "Koers vir die huis"}},
    {"SalaryLessExempt", {"Salary less the exempt salary", "Salaris min die vrygestelde salaris"}},
    {"ValueForYear", {"Value for a year", "Waarde vir 'n jaar"}},
    {"ShareOfYear", {"Share of the year", "Deel van die jaar"}},
    {"ValueForMonths", {"Value for the months occupied", "Waarde vir die maande bewoon"}},
    {"ValueLessRent", {"Value less the rent paid", "Waarde min die huur betaal"}},
    {"HouseAmount", {"The taxable amount is", "Die belasbare bedrag is"}},
    // The rules' and the arithmetic's own figures.
    {"primary rebate", {"primary rebate", "primêre korting"}},
    {"secondary rebate", {"secondary rebate", "sekondêre korting"}},
    {"fixed amount", {"bracket's fixed amount", "skaal se vaste bedrag"}},
    {"lower edge", {"bracket's lower edge", "skaal se onderste grens"}},
    {"rate", {"bracket's rate", "skaal se koers"}},
    {"SITE ceiling", {"SITE ceiling", "SIBW-plafon"}},
    {"days in the tax year", {"days in the tax year", "dae in die belastingjaar"}},
    {"months", {"months in a year", "maande in 'n jaar"}},
    {"weeks", {"weeks in a year", "weke in 'n jaar"}},
    {"days", {"work days in a year", "werksdae in 'n jaar"}},
    {"work days", {"work days in a year", "werksdae in 'n jaar"}},
    {"per cent", {"per cent", "persent"}},
    {"cents in a rand", {"cents in a rand", "sent in 'n rand"}},
    {"no negative value", {"nothing below", "niks onder"}},
    {"limit A a year", {"R/A limit A a year", "U/T-grens A per jaar"}},
    {"limit B a year", {"R/A limit B a year", "U/T-grens B per jaar"}},
    {"limit C rate", {"R/A limit C rate", "U/T-grens C se koers"}},
    {"monthly rate", {"monthly rate", "maandkoers"}},
    {"fixed cost", {"scale's fixed cost", "skaal se vaste koste"}},
    {"fuel rand per km", {"scale's fuel cost, rand per km", "skaal se brandstofkoste, rand per km"}},
    {"maintenance rand per km", {"scale's maintenance cost, rand per km", "skaal se onderhoudskoste, rand per km"}},
    {"no cap", {"no cap", "geen perk"}},
    {"private km a year", {"scale's private km a year", "skaal se privaat km per jaar"}},
    {"upper km a year", {"scale's upper km a year", "skaal se boonste km per jaar"}},
    {"business km a year", {"scale's business km a year", "skaal se besigheids-km per jaar"}},
    {"share counted", {"share counted", "deel getel"}},
    {"exempt salary", {"exempt salary", "vrygestelde salaris"}},
    {"taxable part", {"taxable part", "belasbare deel"}},
    {"fuel paid by the employee", {"fuel paid by the employee", "brandstof deur die werknemer betaal"}},
    {"maintenance paid by the employee", {"maintenance paid by the employee", "onderhoud deur die werknemer betaal"}},
    {"half", {"half", "helfte"}},
    {"one rand", {"one rand", "een rand"}},
    {"thirds counted", {"thirds counted", "derdes getel"}},
    {"thirds", {"thirds in the whole", "derdes in die geheel"}},
    {"days in a full year", {"days in a full year", "dae in 'n volle jaar"}},
};

// Read by the numeric value of SettingId, so the entries must stand in that enum's order. Here
// that order runs pension, UIF, skills levy, provident fund and then the UIF monthly limit. This
// differs from the order of the settings fields in PackageValues. Entry 0 is the general word for
// a setting. The array is sized by SettingCount: more initialisers than that fail to compile, and
// fewer leave the trailing entries value-initialised.
constexpr Caption kSettings[SettingCount] = {
    {"setting", "instelling"},
    {"Employee's pension rate", "Werknemer se pensioenkoers"},
    {"Employer's pension rate", "Werkgewer se pensioenkoers"},
    {"Employee UIF portion", "Werknemer se U.I.F.-deel"},
    {"Employer UIF portion", "Werkgewer se U.I.F.-deel"},
    {"Skills levy", "S.D.L."},
    {"Employee's provident fund rate", "Werknemer se voorsorgfondskoers"},
    {"Employer's provident fund rate", "Werkgewer se voorsorgfondskoers"},
    {"UIF monthly limit", "U.I.F. maandelikse grens"},
};

} // namespace

// Returns the caption filed under name, or nullptr when no entry has exactly that name, so callers
// must handle nullptr. For example, "RALimitA" gives "R/A limit A" and "U/T-grens A". The keys
// "ralimita", "RALimitA " and "OtherExpenseAmount(4)" all give nullptr. Setting captions are not
// in this table and come only from settingCaption.
const Caption *captionOf(const char *name)
{
    // Built on the first call only. A function-local static is initialised once, even when first
    // calls happen at the same time, and every later call reuses it. Each lookup is then one hash
    // search rather than a walk through the whole named table.
    static const std::unordered_map<std::string_view, const Caption *> table = [] {
        std::unordered_map<std::string_view, const Caption *> t;
        // emplace leaves a key that is already present untouched. If a name were listed twice, the
        // first entry would win and the later one could never be found.
        for (const Named &named : kCaptions)
            t.emplace(named.name, &named.caption);
        // The map holds pointers into the named table, not copies, so the returned pointer always
        // refers to that constant entry.
        return t;
    }();
    // Making a string_view from name measures it up to its terminating NUL, so name must be a
    // non-null, NUL-terminated string. The view is used only for this search and need not outlive
    // the call.
    const auto found = table.find(name);
    // An unknown name is reported as nullptr rather than a default caption. A missing entry is
    // therefore visible to the caller, not shown as some other text.
    return found == table.end() ? nullptr : found->second;
}

// Returns a reference, which is never null. There is no range check, so setting must hold a value
// from 0 to SettingCount - 1.
const Caption &settingCaption(SettingId setting)
{
    // The cast turns the enum into a position. For example, a setting whose value is 1 gives
    // "Employee's pension rate", and value 8 gives "UIF monthly limit".
    return kSettings[static_cast<std::size_t>(setting)];
}

// Returns the word for a coded choice of one of the two house fields. Any other field name gives
// nullptr, as does any code other than 1 or 2, such as 0, 3 or -1. For example,
// ("HouseFurnishing", 2) gives "furnished" and "gemeubileer", ("HousePowerPaidBy", 1) gives
// "employee", and ("HouseRooms", 1) gives nullptr.
const Caption *choiceCaption(const char *field, int code)
{
    // Code 2 is the choice that raises the rate: furnished, paid by the employer.
    static constexpr Caption furnished[] = {{"?", "?"}, {"unfurnished", "ongemeubileer"}, {"furnished", "gemeubileer"}};
    // Both choice tables are static, so the pointers returned point into storage that lasts after
    // the call. Their "?" entry at index 0 only keeps each code equal to its position and is never
    // returned, because of the checks below.
    static constexpr Caption paidBy[] = {{"?", "?"}, {"employee", "werknemer"}, {"employer", "werkgewer"}};
    // field must be non-null and NUL-terminated. The comparisons that follow are exact, so the
    // field names must be spelled as in the named table's field entries.
    const std::string_view name(field);
    // The code is checked before it is used as an index, so no code outside 1 and 2 ever reaches
    // either table.
    if (name == "HouseFurnishing" && (code == 1 || code == 2))
        return &furnished[code];
    if (name == "HousePowerPaidBy" && (code == 1 || code == 2))
        return &paidBy[code];
    // Reached for any other field and for any code the checks above turned away.
    return nullptr;
}

} // namespace working
