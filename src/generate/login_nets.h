#pragma once

// The nets a log-in's address is counted by, decided once (the address
// counts of generate/login_limits.h) and written for both languages, which
// make the same keys of an address: an IPv6 address is counted by each net
// of the table (its /64, /56 and /48: "a", "b", "e" and the net's leading
// bytes in lower-case hex, then "::/" and its bits), any other address
// whole by the address's own count ("a" and the address as the server gave
// it): an IPv4 address, one mapped into IPv6 (::ffff:a.b.c.d), or a text
// no address reads as. An IPv6 address is read as the C library's
// inet_pton reads it, which PHP asks.

#include "generate/printer.h"

namespace kelo {

// PHP (kelo_login_store.php): keloLoginNets($address, $tries), the address's
// keys, each with its limit over $tries.
void writePhpLoginNets(Printer& out);

// ASP: keloLoginNets(keloText), the same keys as "key limit" lines parted by
// line feeds, the limits over the connection include's keloLoginTries. It
// reads the address with keloIpv6Groups, the site's kelo_ipv6.asp, which
// the log-in checks include (AspInclude::Ipv6).
void writeAspLoginNets(Printer& out);

}  // namespace kelo
