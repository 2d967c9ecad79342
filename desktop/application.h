#pragma once

#include <QGuiApplication>

#include <memory>

// The application object of the windows (a QApplication, guarded as runtime/application.h
// says), with the fatal error reported in a box as well as on standard error. When no platform
// can start, one line says so and the process ends with exit status 1 (runtime/platformstart.h).
std::unique_ptr<QGuiApplication> MakeApplication(int &argc, char **argv);
