// Whether the system is online by the kernel's routing table, for a desktop whose network
// service cannot be asked.
#pragma once

namespace zarventa {

// True when a default route (IPv4 or IPv6) of our network namespace goes through an
// interface that is up and has its carrier.
bool HasDefaultRoute();

} // namespace zarventa
