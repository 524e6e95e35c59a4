#pragma once

#include <functional>

class QMainWindow;

// The whole life of the program: start-up in its fixed order, the event loop
// on this thread, shut-down in its fixed order. Returns the event loop's
// result. `shown`, when set, is called once the main window is shown (tests
// use it to drive and close the window); the program passes none.
int runKalembrite(int& argc, char** argv, const std::function<void(QMainWindow&)>& shown = {});
