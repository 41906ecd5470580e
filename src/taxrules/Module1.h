#pragma once

#include "TravelClaim.h"

#include <QString>
#include <QtGlobal>

#include <array>

// The values shared by the whole run, one object owned by the application and
// handed to the windows that need them. The one-slot tax interface keeps the
// order every calculator relies on: set AnnualTaxableIncome, call
// CalcIncomeTax, read AnnualTax before anything else runs.
class Module1
{
public:
    // Input and result of CalcIncomeTax. AnnualTaxableIncome keeps the last
    // value a caller put in; AnnualTax is the tax before any rebate.
    double AnnualTaxableIncome = 0;
    double AnnualTax = 0;

    // Fixed at start-up from the application folder; never reset.
    QString HelpFilePath;
    QString PrintDbPath;
    QString SettingsDbPath;

    // 0 = preview window, 1 = printer; set by a print panel just before a print.
    qint16 PrintDestination = 0;

    // ---- Company car (frmCompCar) and company house (frmCompHouse) ----
    // The windows' inputs and results live here, so they survive closing the
    // window; ResetSessionData returns them to these defaults. The "paid by"
    // and furnishing codes are check-box pairs: 1 the first box, 2 the second.
    double CompCarValue = 0;
    double CompCarFuelPaidBy = 1; // 1 employer, 2 employee
    double CompCarMaintPaidBy = 1; // 1 employer, 2 employee
    double CompCarMonths = 0;
    double CompCarAmount = 0; // first car, for the period
    double CompCarAmount2 = 0; // second car, for the period

    double HouseSalary = 0; // per year
    double HouseFurnishing = 1; // 1 unfurnished, 2 furnished
    double HousePowerPaidBy = 1; // 1 the employee himself, 2 the employer
    double HouseRooms = 0;
    double HouseRent = 0; // per year, paid by the employee
    double HouseMonths = 0;
    double HouseRate = 0; // 0.15, 0.17 or 0.18 from the last calculation
    double HouseAmount = 0; // last result, before the floor at 0
    // ---- end of company car and company house ----

    void CalcIncomeTax();

    // Returns the shared calculation values to their defaults. Leaves
    // AnnualTaxableIncome, the paths and PrintDestination alone.
    void ResetSessionData();

    // ---- Travel allowance and car comparison ---------------------------
    // The travel records and their results, shared by the travel allowance
    // window (record 1) and the car comparison (record 3, always a full
    // year). They outlive the windows; ResetSessionData clears them.

    // Records numbered 1 to 3, as the windows name them.
    class TravelRecords
    {
    public:
        taxrules::TravelRecord &operator[](int number) { return m_records.at(number - 1); }
        const taxrules::TravelRecord &operator[](int number) const { return m_records.at(number - 1); }
        static bool holds(int number) { return number >= 1 && number <= 3; }

    private:
        std::array<taxrules::TravelRecord, 3> m_records {};
    };

    TravelRecords TravelInput;
    qint16 TravelIndex = 0; // the record the next method call uses
    taxrules::TravelRecord TravelWork; // the methods work on this copy
    taxrules::TravelResults TravelResult; // the outcome of the last call, whichever window made it
    // 1 = the deemed cost includes fuel / maintenance (the travel allowance
    // window's two check boxes); they apply to every deemed-cost call.
    qint16 IncludeFuel = 1;
    qint16 IncludeMaintenance = 1;
    QString CarDescription; // the travel allowance window's "Car :" text

    // Copy record TravelIndex into TravelWork and run a method on it.
    void CalcDeemedCostClaim();
    void CalcActualCostClaim();
    // Sets TravelResult's scale values from TravelWork.VehicleValue.
    void LookupTravelScale();

    // The car comparison's inputs and its tax routine: NetAnnualTax is the
    // tax on AnnualTaxableIncome less the primary rebate, never below 0.
    double PresentTaxableIncome = 0;
    double ComparisonCarValue = 0;
    double NetAnnualTax = 0;
    void CalcTaxAfterRebate();

private:
    void selectTravelRecord();
    void resetTravelValues();
    void resetCompanyCarAndHouse();
    // ---- end of travel allowance and car comparison ---------------------
};
