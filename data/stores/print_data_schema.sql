-- Print-data store Dideroru.mdb.
--
-- One table per calculator family. Each table holds exactly one record and
-- every print edits that record in place (open, edit current record, assign
-- fields by name, update, close), so the record has to be here before the
-- first print. The INSERT after each table only fires on an empty table, which
-- keeps this script safe to run again over an existing store.
--
-- Field names are the names the print routines assign, in the order they
-- assign them. Label fields and dates hold text, amounts hold doubles, and the
-- few 16-bit integers the program writes are INTEGER.
--
-- The build splits this script at semicolons that end a line, so a statement
-- always ends with one and no comment or string carries one.

-- Annual check (frmAnnual) prints here, report Annual.rpt. The label fields
-- get the English or Afrikaans captions, the value fields the same values in
-- both languages. The two dates go in as dd/mm/yyyy text.
CREATE TABLE IF NOT EXISTS "IRP5Ann" (
    "TypeAM"     TEXT,
    "Employee"   TEXT,
    "Age"        TEXT,
    "AgeNum"     INTEGER,
    "Sal"        TEXT,
    "SalNum"     REAL,
    "DirFees"    TEXT,
    "DirFeesNum" REAL,
    "Bonus"      TEXT,
    "BonusNum"   REAL,
    "TravAll"    TEXT,
    "RecBefNum"  REAL,
    "MedExp"     TEXT,
    "MedExpNum"  REAL,
    "PenCont"    TEXT,
    "PenContNum" REAL,
    "RACont"     TEXT,
    "RAContNum"  REAL,
    "SDate"      TEXT,
    "SDateNum"   TEXT,
    "EDate"      TEXT,
    "EDateNum"   TEXT,
    "SITE"       TEXT,
    "SITENum"    REAL,
    "PAYE"       TEXT,
    "PAYENum"    REAL,
    "Total"      TEXT,
    "TotalNum"   REAL,
    "EOE"        TEXT
);
INSERT INTO "IRP5Ann" (
    "TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum",
    "DirFees", "DirFeesNum", "Bonus", "BonusNum", "TravAll", "RecBefNum",
    "MedExp", "MedExpNum", "PenCont", "PenContNum", "RACont", "RAContNum",
    "SDate", "SDateNum", "EDate", "EDateNum", "SITE", "SITENum",
    "PAYE", "PAYENum", "Total", "TotalNum", "EOE"
)
SELECT '', '', '', 0, '', 0,
       '', 0, '', 0, '', 0,
       '', 0, '', 0, '', 0,
       '', '', '', '', '', 0,
       '', 0, '', 0, ''
WHERE NOT EXISTS (SELECT 1 FROM "IRP5Ann");

-- Monthly check (frmMonthly) prints here, report Monthly.rpt. TravOne is the
-- whole allowance, TravTwo its unrounded taxable half. Dates as dd/mm/yyyy text.
CREATE TABLE IF NOT EXISTS "IRP5Mon" (
    "TypeAM"     TEXT,
    "Employee"   TEXT,
    "Age"        TEXT,
    "AgeNum"     INTEGER,
    "Sal"        TEXT,
    "SalNum"     REAL,
    "DirFees"    TEXT,
    "DirFeesNum" REAL,
    "TravAll"    TEXT,
    "TravOne"    REAL,
    "TravTwo"    REAL,
    "Bonus"      TEXT,
    "BonusNum"   REAL,
    "MedExp"     TEXT,
    "MedExpNum"  REAL,
    "PenCont"    TEXT,
    "PenContNum" REAL,
    "RACont"     TEXT,
    "RAContNum"  REAL,
    "SDate"      TEXT,
    "SDateNum"   TEXT,
    "EDate"      TEXT,
    "EDateNum"   TEXT,
    "Total"      TEXT,
    "TotalNum"   REAL,
    "UIFEMPE"    TEXT,
    "UIFEMPENum" REAL,
    "UIFEMPR"    TEXT,
    "UIFEMPRNum" REAL,
    "SDL"        TEXT,
    "SDLNum"     REAL,
    "EOE"        TEXT
);
INSERT INTO "IRP5Mon" (
    "TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum",
    "DirFees", "DirFeesNum", "TravAll", "TravOne", "TravTwo",
    "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum",
    "RACont", "RAContNum", "SDate", "SDateNum", "EDate", "EDateNum",
    "Total", "TotalNum", "UIFEMPE", "UIFEMPENum", "UIFEMPR", "UIFEMPRNum",
    "SDL", "SDLNum", "EOE"
)
SELECT '', '', '', 0, '', 0,
       '', 0, '', 0, 0,
       '', 0, '', 0, '', 0,
       '', 0, '', '', '', '',
       '', 0, '', 0, '', 0,
       '', 0, ''
WHERE NOT EXISTS (SELECT 1 FROM "IRP5Mon");

-- Weekly check (frmWeekly) prints here, report Weekly.rpt. It reuses the date
-- fields of the monthly record for its two day counts: SDateNum gets the
-- normal work week as text with a leading blank. EDateNum gets this work week
-- the same way from the English print but as a plain number from the
-- Afrikaans one. TEXT suits the usual case and SQLite keeps the number as
-- given, so the report shows the digits either way.
CREATE TABLE IF NOT EXISTS "IRP5Week" (
    "TypeAM"     TEXT,
    "Employee"   TEXT,
    "Age"        TEXT,
    "AgeNum"     INTEGER,
    "Sal"        TEXT,
    "SalNum"     REAL,
    "DirFees"    TEXT,
    "DirFeesNum" REAL,
    "TravAll"    TEXT,
    "RecBefNum"  REAL,
    "Bonus"      TEXT,
    "BonusNum"   REAL,
    "MedExp"     TEXT,
    "MedExpNum"  REAL,
    "PenCont"    TEXT,
    "PenContNum" REAL,
    "RACont"     TEXT,
    "RAContNum"  REAL,
    "SDate"      TEXT,
    "SDateNum"   TEXT,
    "EDate"      TEXT,
    "EDateNum"   TEXT,
    "Total"      TEXT,
    "TotalNum"   REAL,
    "UIFEMPE"    TEXT,
    "UIFEMPENum" REAL,
    "UIFEMPR"    TEXT,
    "UIFEMPRNum" REAL,
    "SDL"        TEXT,
    "SDLNum"     REAL,
    "EOE"        TEXT
);
INSERT INTO "IRP5Week" (
    "TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum",
    "DirFees", "DirFeesNum", "TravAll", "RecBefNum",
    "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum",
    "RACont", "RAContNum", "SDate", "SDateNum", "EDate", "EDateNum",
    "Total", "TotalNum", "UIFEMPE", "UIFEMPENum", "UIFEMPR", "UIFEMPRNum",
    "SDL", "SDLNum", "EOE"
)
SELECT '', '', '', 0, '', 0,
       '', 0, '', 0,
       '', 0, '', 0, '', 0,
       '', 0, '', '', '', '',
       '', 0, '', 0, '', 0,
       '', 0, ''
WHERE NOT EXISTS (SELECT 1 FROM "IRP5Week");

-- Daily check (frmDaily) prints here, report Daily.rpt. No dates and no day
-- counts in this record.
CREATE TABLE IF NOT EXISTS "IRP5Day" (
    "TypeAM"     TEXT,
    "Employee"   TEXT,
    "Age"        TEXT,
    "AgeNum"     INTEGER,
    "Sal"        TEXT,
    "SalNum"     REAL,
    "DirFees"    TEXT,
    "DirFeesNum" REAL,
    "TravAll"    TEXT,
    "RecBefNum"  REAL,
    "Bonus"      TEXT,
    "BonusNum"   REAL,
    "MedExp"     TEXT,
    "MedExpNum"  REAL,
    "PenCont"    TEXT,
    "PenContNum" REAL,
    "RACont"     TEXT,
    "RAContNum"  REAL,
    "Total"      TEXT,
    "TotalNum"   REAL,
    "UIFEMPE"    TEXT,
    "UIFEMPENum" REAL,
    "UIFEMPR"    TEXT,
    "UIFEMPRNum" REAL,
    "SDL"        TEXT,
    "SDLNum"     REAL,
    "EOE"        TEXT
);
INSERT INTO "IRP5Day" (
    "TypeAM", "Employee", "Age", "AgeNum", "Sal", "SalNum",
    "DirFees", "DirFeesNum", "TravAll", "RecBefNum",
    "Bonus", "BonusNum", "MedExp", "MedExpNum", "PenCont", "PenContNum",
    "RACont", "RAContNum", "Total", "TotalNum",
    "UIFEMPE", "UIFEMPENum", "UIFEMPR", "UIFEMPRNum", "SDL", "SDLNum", "EOE"
)
SELECT '', '', '', 0, '', 0,
       '', 0, '', 0,
       '', 0, '', 0, '', 0,
       '', 0, '', 0,
       '', 0, '', 0, '', 0, ''
WHERE NOT EXISTS (SELECT 1 FROM "IRP5Day");

-- The four salary package windows (frmKovraneMon, frmKovraneAnn, frmVtrMon,
-- frmVtrAnn) all print here through SalPackPrint, reports Kovrane.rpt and
-- Vantrl.rpt. Every amount is read back from its field as a double, TPAge
-- included. The four other-expense lines write text, "R", amount, company
-- amount, or empty texts and 0 when a line is left out.
CREATE TABLE IF NOT EXISTS "SalPackage" (
    "MonAnn"       TEXT,
    "TPName"       TEXT,
    "TPAge"        REAL,
    "MonAnnSal"    TEXT,
    "NetMonSal"    REAL,
    "CompCar"      REAL,
    "CompCarCC"    REAL,
    "TravAll"      REAL,
    "TravAllCC"    REAL,
    "MedAidCont"   REAL,
    "MedAidContCC" REAL,
    "OtherTaxFB"   REAL,
    "OtherTaxFBCC" REAL,
    "PenDeduct"    REAL,
    "PenDeductCC"  REAL,
    "ProvDeduct"   REAL,
    "ProvDeductCC" REAL,
    "RADirective"  TEXT,
    "RADeduct"     REAL,
    "MedDeduct"    REAL,
    "UIFCont"      REAL,
    "UIFContCC"    REAL,
    "SkillLevy"    REAL,
    "TaxDeduct"    REAL,
    "OEXPTXT"      TEXT,
    "ODedTxt0"     TEXT,
    "ODedR0"       TEXT,
    "ODedNum0"     REAL,
    "ODedNumCC0"   REAL,
    "ODedTxt1"     TEXT,
    "ODedR1"       TEXT,
    "ODedNum1"     REAL,
    "ODedNumCC1"   REAL,
    "ODedTxt2"     TEXT,
    "ODedR2"       TEXT,
    "ODedNum2"     REAL,
    "ODedNumCC2"   REAL,
    "ODedTxt3"     TEXT,
    "ODedR3"       TEXT,
    "ODedNum3"     REAL,
    "ODedNumCC3"   REAL,
    "GSal"         REAL,
    "TotCostComp"  REAL,
    "PlusCompCar1" TEXT,
    "PlusCompCar2" TEXT
);
INSERT INTO "SalPackage" (
    "MonAnn", "TPName", "TPAge", "MonAnnSal", "NetMonSal",
    "CompCar", "CompCarCC", "TravAll", "TravAllCC",
    "MedAidCont", "MedAidContCC", "OtherTaxFB", "OtherTaxFBCC",
    "PenDeduct", "PenDeductCC", "ProvDeduct", "ProvDeductCC",
    "RADirective", "RADeduct", "MedDeduct", "UIFCont", "UIFContCC",
    "SkillLevy", "TaxDeduct", "OEXPTXT",
    "ODedTxt0", "ODedR0", "ODedNum0", "ODedNumCC0",
    "ODedTxt1", "ODedR1", "ODedNum1", "ODedNumCC1",
    "ODedTxt2", "ODedR2", "ODedNum2", "ODedNumCC2",
    "ODedTxt3", "ODedR3", "ODedNum3", "ODedNumCC3",
    "GSal", "TotCostComp", "PlusCompCar1", "PlusCompCar2"
)
SELECT '', '', 0, '', 0,
       0, 0, 0, 0,
       0, 0, 0, 0,
       0, 0, 0, 0,
       '', 0, 0, 0, 0,
       0, 0, '',
       '', '', 0, 0,
       '', '', 0, 0,
       '', '', 0, 0,
       '', '', 0, 0,
       0, 0, '', ''
WHERE NOT EXISTS (SELECT 1 FROM "SalPackage");

-- Company car (frmCompCar) prints here through CompCarPrint, report
-- compcar.rpt. FBCC2 and FBCC3 say who pays fuel and maintenance
-- ("Employer" or "Employee"). The period of use is a whole number of months
-- but the program holds it as a double, so it is stored as one.
CREATE TABLE IF NOT EXISTS "compcar" (
    "TPName" TEXT,
    "FBCC1"  REAL,
    "FBCC5"  REAL,
    "FBCC2"  TEXT,
    "FBCC3"  TEXT,
    "FBANS1" REAL,
    "FBANS2" REAL
);
INSERT INTO "compcar" (
    "TPName", "FBCC1", "FBCC5", "FBCC2", "FBCC3", "FBANS1", "FBANS2"
)
SELECT '', 0, 0, '', '', 0, 0
WHERE NOT EXISTS (SELECT 1 FROM "compcar");

-- Travel allowance (frmCarAll1) prints here through PrintCarAll1. The first
-- eight fields are written by both methods. With an accurate record kept
-- (report caeprk.rpt) the actual costs follow, from mta08 to pu. Without one
-- (report caepnrk.rpt) the deemed-cost working follows, from mta03 to
-- DateEnd. The fields of the other method keep whatever the last print of
-- that method left, so the table carries both sets. CARNO is always the
-- 16-bit integer 1, the dates are dd/mm/yyyy text.
CREATE TABLE IF NOT EXISTS "traveldeduction" (
    "TPName"      TEXT,
    "CARNO"       INTEGER,
    "mta01"       TEXT,
    "mta04"       REAL,
    "mta05"       REAL,
    "mta06"       REAL,
    "mta07"       REAL,
    "tadeduction" REAL,
    "mta08"       REAL,
    "mta09"       REAL,
    "mta10"       REAL,
    "mta11"       REAL,
    "mta12"       REAL,
    "mta13"       REAL,
    "mpd"         REAL,
    "totcost"     REAL,
    "pu"          REAL,
    "mta03"       REAL,
    "mta14"       REAL,
    "cv"          REAL,
    "fce"         REAL,
    "MTD"         REAL,
    "fc"          REAL,
    "mc"          REAL,
    "tatc"        REAL,
    "MBD"         REAL,
    "FCDet"       TEXT,
    "MCDet"       TEXT,
    "DateStart"   TEXT,
    "DateEnd"     TEXT
);
INSERT INTO "traveldeduction" (
    "TPName", "CARNO", "mta01", "mta04", "mta05", "mta06", "mta07",
    "tadeduction",
    "mta08", "mta09", "mta10", "mta11", "mta12", "mta13",
    "mpd", "totcost", "pu",
    "mta03", "mta14", "cv", "fce", "MTD", "fc", "mc", "tatc", "MBD",
    "FCDet", "MCDet", "DateStart", "DateEnd"
)
SELECT '', 0, '', 0, 0, 0, 0,
       0,
       0, 0, 0, 0, 0, 0,
       0, 0, 0,
       0, 0, 0, 0, 0, 0, 0, 0, 0,
       '', '', '', ''
WHERE NOT EXISTS (SELECT 1 FROM "traveldeduction");

-- Car comparison (frmCarComparison) prints here through CarComparisonPrint,
-- report CarComp.rpt. The tax amounts go in rounded down (Int), still as
-- doubles. YesNo says whether an accurate record was kept.
CREATE TABLE IF NOT EXISTS "CarComparison" (
    "TPName"     TEXT,
    "PTInc"      REAL,
    "PTComit"    REAL,
    "CarVal"     REAL,
    "TaxAmount"  REAL,
    "TaxAmount2" REAL,
    "TaxComit1"  REAL,
    "TaxComit2"  REAL,
    "YesNo"      TEXT,
    "OrigVal"    REAL,
    "AllRec"     REAL,
    "CloseKM"    REAL,
    "OpenKM"     REAL,
    "BussKM"     REAL,
    "FuelOil"    REAL,
    "RepMain"    REAL,
    "InsLic"     REAL,
    "OtherExp"   REAL,
    "WearTear"   REAL,
    "LeasePay"   REAL,
    "TaxComit3"  REAL
);
INSERT INTO "CarComparison" (
    "TPName", "PTInc", "PTComit", "CarVal", "TaxAmount", "TaxAmount2",
    "TaxComit1", "TaxComit2", "YesNo", "OrigVal", "AllRec",
    "CloseKM", "OpenKM", "BussKM", "FuelOil", "RepMain", "InsLic",
    "OtherExp", "WearTear", "LeasePay", "TaxComit3"
)
SELECT '', 0, 0, 0, 0, 0,
       0, 0, '', 0, 0,
       0, 0, 0, 0, 0, 0,
       0, 0, 0, 0
WHERE NOT EXISTS (SELECT 1 FROM "CarComparison");

-- Company house (frmCompHouse) prints here through CompHousePrint, report
-- comphosE.rpt through the window's own report control. Rooms and Period are
-- whole numbers held as doubles. Amount is the amount as shown, never below 0.
CREATE TABLE IF NOT EXISTS "CompHouse" (
    "TPName"    TEXT,
    "Salary"    REAL,
    "Rooms"     REAL,
    "Rent"      REAL,
    "Period"    REAL,
    "Amount"    REAL,
    "Furniture" TEXT,
    "Power"     TEXT
);
INSERT INTO "CompHouse" (
    "TPName", "Salary", "Rooms", "Rent", "Period", "Amount",
    "Furniture", "Power"
)
SELECT '', 0, 0, 0, 0, 0, '', ''
WHERE NOT EXISTS (SELECT 1 FROM "CompHouse");
