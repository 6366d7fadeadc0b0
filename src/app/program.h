#pragma once
// The running trainer: its real platform, the model and the Qt view, started on
// the start window. Shared by the program and the start-up benchmark.
#include "app/trainer.h"
#include "view/qt_platform.h"
#include "view/view.h"

class Program {
public:
    // Needs a QApplication; sets it up and shows the start window.
    Program();
    bool ended() const { return trainer.ended(); }

    view::QtPlatform platform;
    Trainer trainer{platform};
    view::View view{trainer};
};
