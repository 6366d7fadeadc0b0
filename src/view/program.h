#pragma once
// What every run of the trainer sets up on its QApplication before the first window.
namespace view {

void prepareApplication();

}  // namespace view
