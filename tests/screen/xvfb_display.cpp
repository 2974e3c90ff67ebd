/*
 * Starts a private X server as a child process that keeps its frame buffer in a file, optionally
 * starts a compositing manager on it, and turns that file into a QImage. The constructor forks the
 * server, reads the display number it reports through a pipe, and sets display_ only once that
 * number arrives, so ok() reflects whether startup worked. The destructor stops both children and
 * removes the buffer folder. Each screen() call rereads the file through readXwd.
 */
#include "xvfb_display.h"

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

namespace kelo::testing {

namespace {

// The parent gets the child's pid (or -1 if fork fails); the child points stdin, stdout and stderr
// at /dev/null and closes descriptors 3 to 255 except keepFd, so the server keeps only the pipe
// end it writes to; a failed exec ends the child with 127.
pid_t spawn(const std::vector<std::string>& args, int keepFd = -1, const std::string& display = {}) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  if (!display.empty()) setenv("DISPLAY", display.c_str(), 1);
  const int null = open("/dev/null", O_RDWR);
  dup2(null, 0);
  dup2(null, 1);
  dup2(null, 2);
  for (int fd = 3; fd < 256; ++fd)
    if (fd != keepFd) close(fd);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

// The -1 it leaves behind makes a second call do nothing, so the destructor can stop children that
// a failed constructor already stopped.
void stop(pid_t& pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  pid = -1;
}

// Reads four bytes most significant first: bytes 00 00 01 02 give 258.
std::uint32_t bigEndian(const unsigned char* p) {
  return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

}  // namespace

XvfbDisplay::XvfbDisplay(int width, int height, bool compositor) {
  char templ[] = "/tmp/kelo-xvfb.XXXXXX";
  if (!mkdtemp(templ)) {
    problem_ = "no temporary folder";
    return;
  }
  folder_ = templ;
  std::array<int, 2> fds{};
  if (pipe(fds.data()) != 0) {
    problem_ = "no pipe";
    return;
  }
  // The server picks a free display and writes its number to the pipe.
  server_ = spawn({"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen", "0",
                   std::to_string(width) + "x" + std::to_string(height) + "x24", "-fbdir", folder_, "-nolisten",
                   "tcp"},
                  fds[1]);
  // The parent's copy of the write end must be closed, or the read below never sees end of file
  // when the server exits without writing a number.
  close(fds[1]);
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) {
    problem_ = "Xvfb did not start (is the xvfb package installed?)";
    stop(server_);
    return;
  }
  display_ = std::stoi(number);
  if (compositor) {
    manager_ = spawn({"xcompmgr"}, -1, name());
    // The manager gets half a second; if waitpid reports it already exited, startup counts as
    // failed and display_ returns to -1 so ok() is false.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    int status = 0;
    if (waitpid(manager_, &status, WNOHANG) != 0) {
      problem_ = "xcompmgr did not start (is the xcompmgr package installed?)";
      manager_ = -1;
      stop(server_);
      display_ = -1;
    }
  }
}

XvfbDisplay::~XvfbDisplay() {
  stop(manager_);
  stop(server_);
  std::error_code ec;
  if (!folder_.empty()) std::filesystem::remove_all(folder_, ec);
}

QImage XvfbDisplay::screen() const { return readXwd(folder_ + "/Xvfb_screen0"); }

QImage readXwd(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Field i is the four-byte value at byte 4*i; the fields read stop at index 19, inside these
  // first 100 bytes.
  if (data.size() < 100) return {};
  auto field = [&data](int i) { return bigEndian(&data[static_cast<std::size_t>(i) * 4]); };
  const std::uint32_t headerSize = field(0);
  const std::uint32_t width = field(4);
  const std::uint32_t height = field(5);
  const std::uint32_t byteOrder = field(7);
  const std::uint32_t bitsPerPixel = field(11);
  const std::uint32_t bytesPerLine = field(12);
  const std::uint32_t colours = field(19);
  // Pixels follow the header and 12 bytes per colour entry: a 100-byte header with no colours puts
  // the first pixel at byte 100, and pixel (2,1) of a 4096-byte line at 100+4096+8.
  const std::size_t start = headerSize + colours * 12;
  if (bitsPerPixel != 32 || data.size() < start + std::size_t(bytesPerLine) * height) return {};
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
  for (std::uint32_t y = 0; y < height; ++y) {
    for (std::uint32_t x = 0; x < width; ++x) {
      const unsigned char* p = &data[start + std::size_t(y) * bytesPerLine + x * 4];
      // A byte order of 0 stores the least significant byte first.
      const std::uint32_t v = byteOrder == 0 ? (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[2]) << 16) |
                                                   (std::uint32_t(p[1]) << 8) | p[0]
                                             : bigEndian(p);
      // Only the low 24 bits are kept, with alpha forced to opaque.
      image.setPixel(static_cast<int>(x), static_cast<int>(y), 0xff000000u | (v & 0xffffffu));
    }
  }
  return image;
}

}  // namespace kelo::testing
