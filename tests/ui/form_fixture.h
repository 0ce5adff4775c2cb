#pragma once

#include <QMenuBar>
#include <QTest>
#include <memory>

#include "CorvaleUnit.h"
#include "calc/format_settings.h"
#include "fake_help_system.h"

// A shown main window with a recording help system.
struct FormFixture {
    explicit FormFixture(calc::FormatSettings settings = {})
        : form(std::make_unique<TForm1>(help, settings)) {
        form->show();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }

    // Resizes the window so that the area below the menu bar is `client`.
    bool ResizeClient(QSize client) {
        const int menuHeight = form->height() - form->Client->height();
        form->resize(client.width(), client.height() + menuHeight);
        return QTest::qWaitFor([&] { return form->Client->size() == client; }, 2000);
    }

    FakeHelpSystem help;
    std::unique_ptr<TForm1> form;
};
