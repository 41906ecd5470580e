-- Settings store Settings.mdb.
--
-- Table Setup holds the employer's payroll defaults in one record. The salary
-- package windows read and save all eight fields, the Monthly, Weekly and
-- Daily checks only EmployeeUIF, EmployerUIF, SkillLevy and UIFLimit. Rates
-- are percentages as typed (1 means 1 percent). UIFLimit is the monthly UIF
-- ceiling in rand.
--
-- The program has no defaults of its own for these values: the record below
-- is what a fresh install starts with. The INSERT only fires on an empty
-- table, so running the script over an existing store keeps the user's
-- saved settings.
--
-- The build splits this script at semicolons that end a line, so a statement
-- always ends with one and no comment or string carries one.
CREATE TABLE IF NOT EXISTS "Setup" (
    "PensionCont"      REAL,
    "EmployerPenCont"  REAL,
    "EmployeeUIF"      REAL,
    "EmployerUIF"      REAL,
    "SkillLevy"        REAL,
    "ProvCont"         REAL,
    "EmployerProvCont" REAL,
    "UIFLimit"         REAL
);
INSERT INTO "Setup" (
    "PensionCont", "EmployerPenCont", "EmployeeUIF", "EmployerUIF",
    "SkillLevy", "ProvCont", "EmployerProvCont", "UIFLimit"
)
SELECT 0, 0, 1, 1, 1, 0, 0, 8099
WHERE NOT EXISTS (SELECT 1 FROM "Setup");
