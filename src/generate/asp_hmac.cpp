#include "generate/asp_hmac.h"

namespace kelo {

void writeAspDeviceMac(Printer& out, const std::string& id, const std::string& name, const std::string& password,
                       const std::string& nonce, const std::string& issued) {
  // The name's length (in UTF-8 bytes, as PHP's strlen) keeps name and
  // password apart.
  out.print({{"id", id}, {"name", name}, {"password", password}, {"nonce", nonce}, {"issued", issued}}, R"(
    keloPrint = keloHmacText(keloSiteKey, CStr(CLng(«id»)) & vbLf & (UBound(keloUtf8(«name»)) + 1) & ":" & «name» & «password»)
    keloPrint = keloHmacText(keloSiteKey, "device" & vbLf & CStr(CLng(«id»)) & vbLf & keloPrint & vbLf & «nonce» & vbLf & CStr(CDbl(«issued»)))
  )");
}

}  // namespace kelo
