#pragma once

#include "AppServices.h"
#include "Module1.h"
#include "RecordingMessageService.h"
#include "WidgetDriver.h"

#include <QLineEdit>

#include <gtest/gtest.h>

// A benefit window on a Module1 of the test's own (its values are what the
// window shares with the rest of the run) and a recorder for its messages.
template <typename Window> class BenefitWindowFixture : public ::testing::Test
{
protected:
    BenefitWindowFixture()
    {
        module.ResetSessionData();
        services.module = &module;
        services.messages = &messages;
    }
    ~BenefitWindowFixture() override { delete window; }

    Window *open()
    {
        delete window;
        window = new Window(services);
        showActive(window);
        return window;
    }

    template <typename T> T *find(const QString &name) { return control<T>(window, name); }
    QString text(const QString &name) { return find<QLineEdit>(name)->text(); }

    Module1 module;
    RecordingMessageService messages;
    AppServices services;
    Window *window = nullptr;
};
