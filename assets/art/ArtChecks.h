#pragma once

#include <QDir>

// Checks the drawn pictures as the games will cut them from the written files: every two faces
// a player must tell apart differ clearly, and every picture drawn at twice the size is exactly
// twice its 1x picture. Reports each failure on standard error; false when any check failed.
bool drawnArtPassesChecks(const QDir &dir);
