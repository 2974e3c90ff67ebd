/*
 * Writes the keloLoginNets function for PHP pages and for ASP pages, both built from the same
 * table of login counts. netsOf turns each table rule that has IPv6 bits into template variables:
 * its key prefix, its bit count, how much of the address those bits cover, and its limit over the
 * language's tries variable. Each writer joins those variables into one key per net. When the text
 * is not a plain IPv6 address, the function falls back to a single whole-address key.
 */
#include "generate/login_nets.h"

#include <string>
#include <vector>

#include "generate/login_limits.h"

namespace kelo {
namespace {

// Each net of the table: its prefix, bits, length (PHP: bytes; ASP: hex
// digits) and limit over the tries' expression.
std::vector<Printer::VarList> netsOf(std::string_view tries, bool php) {
  std::vector<Printer::VarList> nets;
  for (const auto& rule : kLoginCounts) {
    // Rules with no IPv6 bits are left out, so only per-net counts become nets here; the
    // whole-address count is written by each writer itself.
    if (rule.ipv6Bits == 0) continue;
    // Example: a /56 rule gives bytes 7 for PHP and digits 14 for ASP, and both then take the same
    // 14 lowercase hex characters of the address.
    nets.push_back({{"prefix", rule.prefix},
                    {"bits", std::to_string(rule.ipv6Bits)},
                    {php ? "bytes" : "digits", std::to_string(rule.ipv6Bits / (php ? 8 : 4))},
                    {"limit", loginLimitExpression(rule.count, tries)}});
  }
  return nets;
}

}  // namespace

void writePhpLoginNets(Printer& out) {
  const std::vector<Printer::VarList> nets = netsOf("$tries", true);
  // The strlen test sends an IPv4 address (four bytes) or a failed parse to the whole-address key,
  // and the twelve-byte test does the same for an IPv4-mapped address.
  out.print({{"addressPrefix", loginKeyPrefix(LoginCount::Address)},
             {"addressLimit", loginLimitExpression(LoginCount::Address, "$tries")},
             {"nets", out.joined(nets, "'«prefix»' . bin2hex(substr($bytes, 0, «bytes»)) . '::/«bits»' => «limit»", ", ")}},
            R"(
    if (!function_exists('keloLoginNets')) {
        function keloLoginNets($address, $tries)
        {
            $bytes = @inet_pton((string)$address);
            if (!is_string($bytes) || strlen($bytes) !== 16 || substr($bytes, 0, 12) === str_repeat("\0", 10) . "\xff\xff") {
                return array('«addressPrefix»' . (string)$address => «addressLimit»);
            }
            return array(«nets»);
        }
    }
  )");
}

void writeAspLoginNets(Printer& out) {
  const std::vector<Printer::VarList> nets = netsOf("keloLoginTries", false);
  // LCase and the four-digit padding make the 32-character keloNet match PHP's bin2hex (group
  // 0xDB8 becomes 0db8), and the net lines are parted by vbLf.
  out.print({{"addressPrefix", loginKeyPrefix(LoginCount::Address)},
             {"addressLimit", loginLimitExpression(LoginCount::Address, "keloLoginTries")},
             {"nets", out.joined(nets, R"("«prefix»" & Left(keloNet, «digits») & "::/«bits» " & «limit»)", " & vbLf & ")}},
            R"(
    ' The keys a log-in's address is counted by, as "key limit" lines: an
    ' IPv6 address by its nets (their leading bytes in hex, as PHP's
    ' keloLoginNets writes them), any other whole: an IPv4 address, one
    ' mapped into IPv6, or a text no address reads as.
    Function keloLoginNets(keloText)
         Dim keloNetGroups, keloNet, keloNetAt
         keloNetGroups = keloIpv6Groups(keloText)
         If Not IsEmpty(keloNetGroups) Then
              If keloNetGroups(0) + keloNetGroups(1) + keloNetGroups(2) + keloNetGroups(3) + keloNetGroups(4) = 0 And keloNetGroups(5) = 65535 Then keloNetGroups = Empty
         End If
         If IsEmpty(keloNetGroups) Then
              keloLoginNets = "«addressPrefix»" & keloText & " " & «addressLimit»
              Exit Function
         End If
         keloNet = ""
         For keloNetAt = 0 To 7
              keloNet = keloNet & LCase(Right("000" & Hex(keloNetGroups(keloNetAt)), 4))
         Next
         keloLoginNets = «nets»
    End Function
  )");
}

}  // namespace kelo
