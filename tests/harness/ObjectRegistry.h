#pragma once

#include <QObject>
#include <cstdint>
#include <unordered_map>

namespace harness {

// Every QObject of the process alive now, each with the serial number of its birth: the objects
// a window could start a timer on include those that existed before it. Filled through the
// object hooks QtCore exports for debugging tools (no public interface sees every object),
// installed before main so that the application object and its helpers are seen too.
namespace objects {

// The serial number the next object born will get.
std::uint64_t nextSerial();

// The objects of the calling thread alive now, with their serial numbers.
std::unordered_map<QObject *, std::uint64_t> aliveInThisThread();

} // namespace objects
} // namespace harness
