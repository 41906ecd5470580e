#pragma once

#include "AppServices.h"
#include "Module1.h"
#include "NumberEdit.h"
#include "OutputField.h"
#include "PrintTestFolder.h"
#include "RecordingMessageService.h"
#include "ReportControl.h"
#include "SalaryPackageWindows.h"
#include "SettingsFile.h"
#include "WidgetDriver.h"

#include <QPrinter>
#include <QPushButton>

#include <functional>
#include <memory>

// One of the four windows and what tells it apart in a test.
struct PackageKind
{
    const char *windowName;
    std::function<PackageWindow *(const AppServices &)> open;
    bool netToGross;
    bool monthly;
};

inline const PackageKind kPackageKinds[] = {
    {"frmKovraneMon", [](const AppServices &s) { return new frmKovraneMon(s); }, true, true},
    {"frmKovraneAnn", [](const AppServices &s) { return new frmKovraneAnn(s); }, true, false},
    {"frmVtrMon", [](const AppServices &s) { return new frmVtrMon(s); }, false, true},
    {"frmVtrAnn", [](const AppServices &s) { return new frmVtrAnn(s); }, false, false},
};

inline void PrintTo(const PackageKind &kind, std::ostream *os)
{
    *os << kind.windowName;
}

inline std::string kindName(const ::testing::TestParamInfo<PackageKind> &info)
{
    return info.param.windowName;
}

// What a salary package window needs to open and print: a settings store,
// a print-data store with the report files, a report control without a
// printer check, and a recorder for its messages.
class PackageWindowFixture
{
public:
    PackageWindowFixture()
    {
        module.SettingsDbPath = settingsFile.path();
        module.PrintDbPath = printFolder.storePath();
        services.module = &module;
        services.messages = &messages;
        services.applicationFolder = printFolder.path();
        services.printer = &printer;
        // "The printer" is a PDF file in the test folder.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printFolder.filePath(QStringLiteral("printed.pdf")));
        report = std::make_unique<ReportControl>(services, nullptr);
        report->setPrinterCheck([] { return true; });
        services.rptMainPrint = report.get();
    }

    std::unique_ptr<PackageWindow> open(const PackageKind &kind)
    {
        std::unique_ptr<PackageWindow> window(kind.open(services));
        showActive(window.get());
        return window;
    }

    SettingsFile settingsFile;
    PrintTestFolder printFolder;
    Module1 module;
    RecordingMessageService messages;
    QPrinter printer {QPrinter::HighResolution};
    AppServices services;
    std::unique_ptr<ReportControl> report;
};

inline NumberEdit *edit(const QWidget *window, const QString &name)
{
    return control<NumberEdit>(window, name);
}

inline void type(const QWidget *window, const QString &name, const QString &text)
{
    typeInto(edit(window, name), text);
}

inline QString shown(const QWidget *window, const QString &name)
{
    return control<QLineEdit>(window, name)->text();
}

inline QPushButton *button(const QWidget *window, const QString &name)
{
    return control<QPushButton>(window, name);
}

// Employee and employer pension 10 %, UIF 1 % each under a ceiling of
// 10 000 a month, skills levy 1 %, no provident fund.
inline SettingsValues pensionSettings()
{
    SettingsValues s;
    s.EmployeePensionPercent = 10;
    s.EmployerPensionPercent = 10;
    s.EmployeeUIFPercent = 1;
    s.EmployerUIFPercent = 1;
    s.SkillsLevyPercent = 1;
    s.UIFMonthlyLimit = 10000;
    return s;
}
