#pragma once

#include <QApplication>

// The runtime's start-up and shut-down around the program: the toolkit, the program's directory
// as working directory, the fatal path for failed allocations. exec() runs the message loop and
// then the exit routine, while the toolkit is still up.
class Runtime {
public:
    Runtime(int &argc, char **argv);
    Runtime(const Runtime &) = delete;
    Runtime &operator=(const Runtime &) = delete;

    int exec();

private:
    QApplication app;
};
