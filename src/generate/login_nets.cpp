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
    if (rule.ipv6Bits == 0) continue;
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

namespace {

// An IPv6 address's groups, as the log-in nets read them.
void writeAspIpv6Groups(Printer& out) {
  out.print(R"(
    ' An IPv6 address's eight 16-bit groups, read as inet_pton reads it: hex
    ' groups of one to four digits parted by ":", one "::" standing for one
    ' zero group or more, the last two groups perhaps an IPv4 address's four
    ' numbers (0 to 255, no leading zero); Empty for anything else.
    Function keloIpv6Groups(keloText)
         Dim keloV6Halves, keloV6Found, keloV6Half, keloV6List, keloV6Parts, keloV6Part, keloV6At, keloV6Each, keloV6Digit, keloV6Value, keloV6Groups
         keloIpv6Groups = Empty
         If InStr(keloText, ":") = 0 Then Exit Function
         keloV6Halves = Split(keloText, "::")
         If UBound(keloV6Halves) > 1 Then Exit Function
         ' Each half's groups, as numbers parted by blanks.
         keloV6Found = Array("", "")
         For keloV6Half = 0 To UBound(keloV6Halves)
              If keloV6Halves(keloV6Half) <> "" Then
                   keloV6Parts = Split(keloV6Halves(keloV6Half), ":")
                   keloV6List = ""
                   For keloV6At = 0 To UBound(keloV6Parts)
                        keloV6Part = keloV6Parts(keloV6At)
                        If InStr(keloV6Part, ".") > 0 And keloV6Half = UBound(keloV6Halves) And keloV6At = UBound(keloV6Parts) Then
                             keloV6Each = Split(keloV6Part, ".")
                             If UBound(keloV6Each) <> 3 Then Exit Function
                             For keloV6Digit = 0 To 3
                                  If Len(keloV6Each(keloV6Digit)) < 1 Or Len(keloV6Each(keloV6Digit)) > 3 Then Exit Function
                                  If Left(keloV6Each(keloV6Digit), 1) = "0" And Len(keloV6Each(keloV6Digit)) > 1 Then Exit Function
                                  keloV6Value = keloNumberIn(keloV6Each(keloV6Digit), 10)
                                  If keloV6Value < 0 Or keloV6Value > 255 Then Exit Function
                                  keloV6Each(keloV6Digit) = keloV6Value
                             Next
                             keloV6List = keloV6List & " " & (keloV6Each(0) * 256 + keloV6Each(1)) & " " & (keloV6Each(2) * 256 + keloV6Each(3))
                        Else
                             If Len(keloV6Part) < 1 Or Len(keloV6Part) > 4 Then Exit Function
                             keloV6Value = keloNumberIn(keloV6Part, 16)
                             If keloV6Value < 0 Then Exit Function
                             keloV6List = keloV6List & " " & keloV6Value
                        End If
                   Next
                   keloV6Found(keloV6Half) = Mid(keloV6List, 2)
              End If
         Next
         ' Eight groups without "::", at most seven beside it; the rest zeros.
         ' (A half without groups is left unsplit: Split("") is no empty
         ' list on every engine.)
         keloV6Halves = Array(0, 0)
         For keloV6Half = 0 To 1
              If keloV6Found(keloV6Half) <> "" Then
                   keloV6Found(keloV6Half) = Split(keloV6Found(keloV6Half), " ")
                   keloV6Halves(keloV6Half) = UBound(keloV6Found(keloV6Half)) + 1
              End If
         Next
         keloV6At = keloV6Halves(0) + keloV6Halves(1)
         If InStr(keloText, "::") = 0 Then
              If keloV6At <> 8 Then Exit Function
         ElseIf keloV6At > 7 Then
              Exit Function
         End If
         keloV6Groups = Array(0, 0, 0, 0, 0, 0, 0, 0)
         If keloV6Halves(0) > 0 Then
              keloV6Parts = keloV6Found(0)
              For keloV6At = 0 To keloV6Halves(0) - 1
                   keloV6Groups(keloV6At) = CLng(keloV6Parts(keloV6At))
              Next
         End If
         If keloV6Halves(1) > 0 Then
              keloV6Parts = keloV6Found(1)
              For keloV6At = 0 To keloV6Halves(1) - 1
                   keloV6Groups(8 - keloV6Halves(1) + keloV6At) = CLng(keloV6Parts(keloV6At))
              Next
         End If
         keloIpv6Groups = keloV6Groups
    End Function
  )");
}

// A number in base 10 or 16, which the groups are read with.
void writeAspNumberIn(Printer& out) {
  out.print(R"(
    ' A text's number in base 10 or 16 (its digits only, in either case), or
    ' -1 when another character is in it.
    Function keloNumberIn(keloText, keloBase)
         Dim keloNumberAt, keloNumberDigit
         keloNumberIn = 0
         For keloNumberAt = 1 To Len(keloText)
              keloNumberDigit = InStr(Left("0123456789abcdef", keloBase), LCase(Mid(keloText, keloNumberAt, 1))) - 1
              If keloNumberDigit < 0 Then
                   keloNumberIn = -1
                   Exit Function
              End If
              keloNumberIn = keloNumberIn * keloBase + keloNumberDigit
         Next
    End Function
  )");
}

}  // namespace

void writeAspLoginNets(Printer& out) {
  const std::vector<Printer::VarList> nets = netsOf("keloLoginTries", false);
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
  writeAspIpv6Groups(out);
  writeAspNumberIn(out);
}

}  // namespace kelo
