/*
 * Four window classes, each a PackageWindow built with its own form description
 * (kovraneMonthlyForm(), kovraneAnnualForm(), vantorelMonthlyForm() or vantorelAnnualForm()); they
 * add nothing but a constructor.
 */
#pragma once

#include "PackageWindow.h"

// The four salary package windows of the "&Kovrane" and "Vant&orel" menus.
class frmKovraneMon : public PackageWindow
{
    Q_OBJECT
public:
    // The constructors differ only in the form they hand PackageWindow, so choosing the class is
    // what chooses the form when the registry's makers build a window.
    explicit frmKovraneMon(const AppServices &services, QWidget *parent = nullptr)
        : PackageWindow(services, kovraneMonthlyForm(), parent)
    { }
};

class frmKovraneAnn : public PackageWindow
{
    Q_OBJECT
public:
    explicit frmKovraneAnn(const AppServices &services, QWidget *parent = nullptr)
        : PackageWindow(services, kovraneAnnualForm(), parent)
    { }
};

class frmVtrMon : public PackageWindow
{
    Q_OBJECT
public:
    explicit frmVtrMon(const AppServices &services, QWidget *parent = nullptr)
        : PackageWindow(services, vantorelMonthlyForm(), parent)
    { }
};

class frmVtrAnn : public PackageWindow
{
    Q_OBJECT
public:
    explicit frmVtrAnn(const AppServices &services, QWidget *parent = nullptr)
        : PackageWindow(services, vantorelAnnualForm(), parent)
    { }
};
