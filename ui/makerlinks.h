#pragma once

#include <QString>

// The maker's pages, fixed when the program is built.
QString MakerSpacePage();
QString MakerForumPage();
QString MakerMicroblogPage();

// Hands the address to the system to open in the user's browser; returns at once.
void OpenMakerPage(const QString &address);
