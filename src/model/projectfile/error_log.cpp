#include "model/projectfile/error_log.h"

#include <ctime>
#include <fstream>

namespace kelo {

ErrorLog::ErrorLog(std::filesystem::path path, Clock clock) : path_(std::move(path)), clock_(std::move(clock)) {}

ErrorLog ErrorLog::inUserDataDir() { return ErrorLog(userDataDir() / "Error.log"); }

std::string generalDate(std::chrono::system_clock::time_point when) {
  const std::time_t t = std::chrono::system_clock::to_time_t(when);
  std::tm tm{};
  localtime_r(&t, &tm);
  const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
  char buf[64];
  std::snprintf(buf, sizeof buf, "%d/%d/%d %d:%02d:%02d %s", tm.tm_mon + 1, tm.tm_mday, tm.tm_year + 1900, hour12,
                tm.tm_min, tm.tm_sec, tm.tm_hour < 12 ? "AM" : "PM");
  return buf;
}

bool ErrorLog::append(const KeloError& error, const std::string& trace) const {
  std::error_code ec;
  std::filesystem::create_directories(path_.parent_path(), ec);
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  if (!out) return false;
  out << "An error has ocurred at - " << generalDate(clock_()) << "\r\n"
      << "Number - " << error.code() << "\r\n"
      << "Source - " << error.source() << "\r\n"
      << "Description - " << error.description() << "\r\n"
      << "Problem with: " << trace << "\r\n"
      << std::string(57, '-') << "\r\n";
  out.flush();
  return static_cast<bool>(out);
}

}  // namespace kelo
