#pragma once
// Base of every window of the trainer: a headless form that can reach the others.
#include "ui/app.h"
#include "ui/form.h"

class Trainer;

class Screen : public ui::Form {
protected:
    Screen(Trainer& trainer, std::string name);
    Trainer& t;
};
